// Turns the sources under assets/ into the flat folder of files that the game loads.

#include <algorithm>
#include <atomic>
#include <fstream>
#include <iostream>
#include <map>
#include <pugixml.hpp>
#include <sstream>
#include <syncstream>
#include <thread>

#include "source.h"

namespace bake {

// Binary mode keeps the bytes as they are, so parser offsets fit the text and raw samples survive.
// An empty file gives an empty string; one that cannot be opened throws.
std::string readText(const fs::path& file) {
    const std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

size_t lineAt(const std::string& text, std::ptrdiff_t offset) {
    return 1 + std::count(text.begin(), text.begin() + std::clamp<std::ptrdiff_t>(offset, 0, std::ssize(text)), '\n');
}

namespace {

constexpr const char* kFontName = "ARCO for OSX.otf";

struct Job {
    fs::path source;
    Product product;
};

// The writer runs later on a worker thread, so it holds its own copy of the path. copy_file throws
// if the target already exists.
Product copyOf(const fs::path& file, std::string name) {
    return {std::move(name), [file](const fs::path& target) { fs::copy_file(file, target); }};
}

/// "%10" in a source's name stands for the byte 0x10, which no repository should hold in a file name.
std::string unescaped(std::string name) {
    // The search goes on after the replaced byte, so nothing is decoded twice: "%2541" becomes
    // "%41" and stays so.
    for (size_t at = name.find('%'); at != std::string::npos; at = name.find('%', at + 1))
        if (at + 2 < name.size() && std::isxdigit(name[at + 1]) && std::isxdigit(name[at + 2]))
            name.replace(at, 3, 1, static_cast<char>(std::stoi(name.substr(at + 1, 2), nullptr, 16)));
    return name;
}

// Parsing only proves that the XML is well formed; the result is dropped and the file is copied
// unchanged.
Product readParticles(const fs::path& file) {
    const std::string text = readText(file);
    if (const pugi::xml_parse_result result = pugi::xml_document().load_string(text.c_str()); !result)
        throw SourceError(file, lineAt(text, result.offset), result.description());
    return copyOf(file, unescaped(file.filename()));
}

std::vector<Product> productsOf(const fs::path& file) {
    if (file.extension() == ".svg") return readSheet(file);
    if (file.extension() == ".sounds") return readRecipes(file);
    if (file.extension() == ".plist") return {readParticles(file)};
    return {};
}

// The baked folder is flat, so two sources in different folders can claim one name. try_emplace
// keeps the earlier job, and the clash stops the bake. The font is entered first and takes part in
// this.
std::map<std::string, Job> findJobs(const fs::path& sources, const fs::path& font) {
    std::map<std::string, Job> jobs{{kFontName, {font, copyOf(font, kFontName)}}};
    for (const fs::path& file : fs::recursive_directory_iterator(sources))
        for (const Product& product : productsOf(file))
            if (const auto [earlier, isNew] = jobs.try_emplace(product.name, Job{file, product}); !isNew)
                throw std::runtime_error(file.string() + ": " + product.name + " is also made by " +
                                         earlier->second.source.string());
    return jobs;
}

/// A file gets its name only when it is whole, so an interrupted bake leaves nothing that looks finished.
bool run(const Job& job, const fs::path& folder) {
    // Runs on a worker, where an escaping exception would end the whole program, so a failure
    // becomes false. The synchronised stream keeps messages from several workers whole.
    try {
        const fs::path draft = folder / (".draft-" + job.product.name);
        job.product.write(draft);
        fs::rename(draft, folder / job.product.name);
        return true;
    } catch (const std::exception& error) {
        std::osyncstream(std::cerr) << "cloverpatch: " << job.source.string() << ": " << job.product.name << ": "
                                    << error.what() << '\n';
        return false;
    }
}

bool bakeAll(const fs::path& sources, const fs::path& folder, const fs::path& font) {
    // Comes before the folder is touched, so a faulty source leaves the earlier bake as it was.
    const std::map<std::string, Job> jobs = findJobs(sources, font);
    fs::create_directories(folder);
    // Also removes drafts left by an interrupted bake, onto which copy_file would refuse to write.
    for (const fs::path& file : fs::directory_iterator(folder))
        if (!jobs.contains(file.filename())) fs::remove(file);

    // A rebuilt baker makes every older product stale: one baked at 10:00 from a source of 9:00 is
    // baked again if the program dates from 11:00.
    const fs::file_time_type bakerTime = fs::last_write_time("/proc/self/exe");
    std::vector<const Job*> stale;
    for (const auto& [name, job] : jobs)
        if (!fs::exists(folder / name) ||
            fs::last_write_time(folder / name) < std::max(bakerTime, fs::last_write_time(job.source)))
            stale.push_back(&job);

    std::atomic<size_t> next = 0;
    std::atomic<bool> succeeded = true;
    {
        // hardware_concurrency may return 0, hence at least one worker. Each takes the next free
        // index until none is left, even after a failure. The threads join at the end of this
        // block, so succeeded is final when it is read below.
        std::vector<std::jthread> workers(std::max(1U, std::thread::hardware_concurrency()));
        for (std::jthread& worker : workers)
            worker = std::jthread([&] {
                for (size_t i = next++; i < stale.size(); i = next++)
                    if (!run(*stale[i], folder)) succeeded = false;
            });
    }
    if (succeeded && !stale.empty())
        std::cout << "cloverpatch: baked " << stale.size() << " of " << jobs.size() << " files\n";
    return succeeded;
}

}  // namespace
}  // namespace bake

// Returns 0 on success, 1 when a bake fails and 2 for a wrong call.
int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "cloverpatch: usage: bake SOURCE_FOLDER BAKED_FOLDER FONT_FILE\n";
        return 2;
    }
    try {
        return bake::bakeAll(argv[1], argv[2], argv[3]) ? 0 : 1;
    } catch (const std::exception& error) {
        std::cerr << "cloverpatch: " << error.what() << '\n';
        return 1;
    }
}
