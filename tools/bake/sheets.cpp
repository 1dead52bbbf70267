/*
 * Turns an SVG document into PNG pictures, one for each element that has a `data-box`. The sheet
 * is parsed and checked as a whole first, so a fault in it is thrown before there is any picture
 * to write. Drawing waits in closures: each builds a small document around its group, then has
 * librsvg and cairo paint it and write the file. The closures share one parsed sheet and must only
 * read it, since they may run on different threads.
 */
#include <librsvg/rsvg.h>

#include <memory>
#include <pugixml.hpp>
#include <set>
#include <sstream>

#include "source.h"

namespace bake {
namespace {

// The error text in readSheet spells this number out, so the two must change together.
constexpr int kLargestSide = 2048;

// The sides are whole because they are also the picture's size in pixels, at one unit a pixel; the
// corner may be fractional. It is measured in the group's own coordinates, without its transform.
struct Box {
    double x = 0, y = 0;
    int width = 0, height = 0;
};

/// A document that shows nothing but the group `id`, without the transform that lays it out on its sheet.
std::string isolate(const pugi::xml_document& sheet, const std::string& id, Box box) {
    pugi::xml_document document;
    pugi::xml_node svg = document.append_child("svg");
    svg.append_attribute("xmlns") = "http://www.w3.org/2000/svg";
    // The sheet's root is not copied, so the prefix that its children may use in `xlink:href` has
    // to be declared again.
    svg.append_attribute("xmlns:xlink") = "http://www.w3.org/1999/xlink";
    std::ostringstream viewBox;
    viewBox << box.x << ' ' << box.y << ' ' << box.width << ' ' << box.height;
    svg.append_attribute("viewBox") = viewBox.str().c_str();

    pugi::xml_node defs = svg.append_child("defs");
    // The group may need gradients or shapes from elsewhere on the sheet, so everything is copied.
    // Inside `defs` nothing is drawn until `use` refers to it.
    for (pugi::xml_node child : sheet.document_element()) defs.append_copy(child);
    // Searches the copy, which leaves the shared sheet untouched.
    defs.find_node([&](pugi::xml_node node) { return id == node.attribute("id").value(); })
        .remove_attribute("transform");
    svg.append_child("use").append_attribute("href") = ("#" + id).c_str();

    std::ostringstream text;
    document.save(text, "", pugi::format_raw);
    return text.str();
}

void render(const std::string& svg, Box box, const fs::path& target) {
    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error), g_object_unref);
    const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, box.width, box.height), cairo_surface_destroy);
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> canvas(cairo_create(surface.get()), cairo_destroy);
    const RsvgRectangle viewport{0, 0, static_cast<double>(box.width), static_cast<double>(box.height)};

    if (!handle || !rsvg_handle_render_document(handle.get(), canvas.get(), &viewport, &error)) {
        // Both librsvg calls report through `error`. It is owned before the throw so that it is
        // freed once the exception has copied the message.
        const std::unique_ptr<GError, decltype(&g_error_free)> owned(error, g_error_free);
        throw std::runtime_error(owned->message);
    }
    if (cairo_surface_write_to_png(surface.get(), target.c_str()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot write " + target.string());
}

/// The id that an attribute points at, by "#id" or "url(#id)"; empty when it points nowhere.
std::string referenceOf(pugi::xml_attribute attribute) {
    const std::string value = attribute.value();
    // Covers both `href` and `xlink:href`. In "url(#sky)" below, ")" is at 8, so 8 - 5 = 3 letters
    // are taken: "sky".
    if (std::string_view(attribute.name()).ends_with("href") && value.starts_with('#')) return value.substr(1);
    if (value.starts_with("url(#")) return value.substr(5, value.find(')') - 5);
    return {};
}

}  // namespace

std::vector<Product> readSheet(const fs::path& file) {
    const std::string text = readText(file);
    // Shared because a std::function must be copyable, which an xml_document is not, and because
    // the closures outlive this call.
    const auto sheet = std::make_shared<pugi::xml_document>();
    if (const pugi::xml_parse_result result = sheet->load_string(text.c_str()); !result)
        throw SourceError(file, lineAt(text, result.offset), result.description());
    const auto fault = [&](pugi::xml_node node, const std::string& what) {
        return SourceError(file, lineAt(text, node.offset_debug()), what);
    };

    // The renderer passes over both of these faults in silence and leaves a hole in the picture.
    std::set<std::string> ids;
    for (const pugi::xpath_node& found : sheet->select_nodes("//@id"))
        if (!ids.insert(found.attribute().value()).second)
            throw fault(found.parent(), std::string("second use of the id ") + found.attribute().value());
    // A second pass, since a reference may point at an id further down.
    for (const pugi::xpath_node& found : sheet->select_nodes("//@*"))
        if (const std::string id = referenceOf(found.attribute()); !id.empty() && !ids.contains(id))
            throw fault(found.parent(), "nothing has the id " + id);

    std::vector<Product> pictures;
    for (const pugi::xpath_node& found : sheet->select_nodes("//*[@data-box]")) {
        const pugi::xml_node group = found.node();
        const std::string id = group.attribute("id").value();
        if (id.empty() || id.find('/') != std::string::npos)
            throw fault(group, "a picture needs a file name as its id");

        Box box;
        std::istringstream numbers(group.attribute("data-box").value());
        numbers >> box.x >> box.y >> box.width >> box.height;
        // Reading must end exactly at the end of the text: "0 0 64 64.5" stops at the point and is
        // refused, as is a trailing blank.
        if (!numbers || !numbers.eof() || std::min(box.width, box.height) < 1 ||
            std::max(box.width, box.height) > kLargestSide)
            throw fault(group,
                        "the data-box of " + id + " must be \"x y width height\", with whole sides of 1 to 2048");

        pictures.push_back(
            {id + ".png", [=](const fs::path& target) { render(isolate(*sheet, id, box), box, target); }});
    }
    return pictures;
}

}  // namespace bake
