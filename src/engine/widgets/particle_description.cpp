/*
 * Turns a property list into a particle description. load() walks the key elements of the top
 * dictionary and passes each one, with the element after it, to readEntry(), which fills the
 * matching field. One entry that fails makes the result an empty description, never a half-filled
 * one.
 */
#include "engine/widgets/particle_description.h"

#include <charconv>
#include <map>
#include <pugixml.hpp>

#include "engine/storage/files.h"

namespace engine {
namespace {

using Description = ParticleDescription;

bool readColors(pugi::xml_node array, std::vector<Color>& colors) {
    for (const pugi::xml_node entry : array) {
        const std::string_view text = entry.child_value();
        unsigned rgb = 0;
        // The last six of exactly seven characters must all be hexadecimal digits; the size is
        // tested first, so that the indexing stays in range.
        if (text.size() != 7 || std::from_chars(&text[1], text.data() + 7, rgb, 16).ptr != text.data() + 7)
            return false;
        // Each cast keeps the lowest eight bits: "#FF8000" gives 255, 128 and 0.
        colors.push_back({static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                          static_cast<std::uint8_t>(rgb)});
    }
    return true;
}

// Returns false for an unknown key or a malformed color list. A number never fails, and a key that
// does not occur keeps the field's default.
bool readEntry(std::string_view key, pugi::xml_node value, Description& description) {
    static const std::map<std::string_view, float Description::*> kNumbers{
        {"burst", &Description::burst},
        {"rate", &Description::rate},
        {"duration", &Description::duration},
        {"areaWidth", &Description::areaWidth},
        {"areaHeight", &Description::areaHeight},
        {"life", &Description::life},
        {"lifeSpread", &Description::lifeSpread},
        {"angle", &Description::angle},
        {"angleSpread", &Description::angleSpread},
        {"speed", &Description::speed},
        {"speedSpread", &Description::speedSpread},
        {"gravityX", &Description::gravityX},
        {"gravityY", &Description::gravityY},
        {"drag", &Description::drag},
        {"size", &Description::size},
        {"sizeSpread", &Description::sizeSpread},
        {"endScale", &Description::endScale},
        {"rotationSpread", &Description::rotationSpread},
        {"spin", &Description::spin},
        {"spinSpread", &Description::spinSpread},
        {"opacity", &Description::opacity},
        {"fadeIn", &Description::fadeIn},
        {"fadeOut", &Description::fadeOut}};

    // A property list writes a boolean as an element named true or false, so the name is the
    // value.
    const bool isTrue = std::string_view(value.name()) == "true";
    if (const auto number = kNumbers.find(key); number != kNumbers.end())
        description.*number->second = value.text().as_float();
    else if (key == "picture")
        description.picture = value.child_value();
    else if (key == "alongFlight")
        description.alongFlight = isTrue;
    else if (key == "additive")
        description.additive = isTrue;
    else
        return key == "colors" && readColors(value, description.colors);
    return true;
}

}  // namespace

ParticleDescription ParticleDescription::load(std::string_view file) {
    const std::optional<std::string> text = files().read(file);
    if (!text) return {};

    pugi::xml_document document;
    bool sound = document.load_buffer(text->data(), text->size());
    Description description;
    // After the first failure the && skips the remaining entries. Without a plist or dict element
    // the loop has no passes, and the empty picture below then marks the file as damaged.
    for (const pugi::xml_node key : document.child("plist").child("dict").children("key"))
        sound = sound && readEntry(key.child_value(), key.next_sibling(), description);
    if (sound && !description.picture.empty()) return description;

    files().report(files().pathOf(file) + " is damaged");
    return {};
}

}  // namespace engine
