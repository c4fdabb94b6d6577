/*
 * Supplies the settings of an effect, either as a copy from a table of built-in ones or parsed
 * from the attributes of an XML element. For a file, load finds the element, readSettings pairs
 * attribute names with pointers to the fields they fill, and readNumbers writes the parsed numbers
 * through those pointers. Empty text leaves a field at its default, while a malformed or oversized
 * number discards the whole result. The caller gets a copy that no longer depends on the table or
 * the document.
 */
#include "engine/particles/particle_settings.h"

#include <tinyxml.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <vector>

#include "base/log.h"
#include "base/text.h"
#include "engine/files/xml.h"

namespace engine {

namespace {

// Weather covers a screen of twice this width, with the system at the middle of its top edge.
constexpr float kWeatherReach = 640;
// Bounds the magnitude of a number read from a file. It also keeps the later cast of the total
// from float to int within range.
constexpr float kLargestNumber = 1e6;

// In the order of ParticlePreset.
// clang-format off
constexpr ParticleSettings kPresets[] = {
    // Fire.
    {.total = 180, .life = {1.4, 0.4}, .x = {0, 22}, .y = {0, 6}, .angle = {90, 12}, .speed = {70, 25},
     .gravity = {0, 40}, .size = {44, 12}, .growth = 0.3,
     .startColor = {1, 0.45, 0.1, 0.6}, .endColor = {0.6, 0.05, 0, 0}, .additive = true},
    // Fireworks.
    {.total = 600, .life = {2.2, 0.6}, .angle = {90, 22}, .speed = {260, 60}, .gravity = {0, -170}, .size = {9, 3},
     .startColor = {0.7, 0.6, 0.6, 1}, .endColor = {0.7, 0.4, 0.4, 0}, .colorSpread = 0.5, .additive = true},
    // Sun.
    {.total = 220, .life = {1.2, 0.4}, .angle = {0, 180}, .speed = {28, 10}, .size = {48, 10},
     .startColor = {1, 0.6, 0.15, 0.5}, .endColor = {0.9, 0.2, 0, 0}, .additive = true},
    // Galaxy.
    {.total = 260, .life = {3.2, 0.8}, .angle = {0, 180}, .speed = {55, 15}, .radialAcceleration = {-70, 5},
     .tangentialAcceleration = {45, 5}, .size = {26, 10},
     .startColor = {0.25, 0.35, 0.95, 0.7}, .endColor = {0.5, 0.1, 0.7, 0}, .additive = true},
    // Flower.
    {.total = 240, .life = {2.8, 0.4}, .angle = {0, 180}, .speed = {105, 8}, .radialAcceleration = {-75},
     .tangentialAcceleration = {10}, .size = {22, 6},
     .startColor = {0.95, 0.45, 0.65, 0.9}, .endColor = {1, 0.85, 0.4, 0}, .colorSpread = 0.2, .additive = true},
    // Meteor.
    {.total = 160, .life = {1.3, 0.4}, .angle = {0, 180}, .speed = {14, 6}, .gravity = {-260, 170}, .size = {46, 8},
     .growth = 0.25, .startColor = {0.35, 0.55, 1, 0.7}, .endColor = {0.1, 0.15, 0.6, 0}, .additive = true},
    // Spiral.
    {.total = 420, .life = {6}, .speed = {120}, .radialAcceleration = {-240}, .tangentialAcceleration = {60},
     .size = {14}, .startColor = {0.6, 0.6, 0.6, 1}, .endColor = {0.6, 0.6, 0.6, 0.2}, .colorSpread = 0.4},
    // Explosion.
    {.total = 400, .burst = 0.08, .life = {1.3, 0.5}, .angle = {0, 180}, .speed = {170, 130}, .size = {16, 8},
     .growth = 0.5, .startColor = {1, 0.7, 0.25, 1}, .endColor = {0.7, 0.1, 0.05, 0}, .colorSpread = 0.1},
    // Smoke.
    {.total = 120, .life = {3.5, 0.8}, .x = {0, 12}, .angle = {90, 8}, .speed = {40, 12}, .gravity = {6, 0},
     .size = {36, 8}, .growth = 2.4, .startColor = {0.65, 0.65, 0.65, 0.4}, .endColor = {0.35, 0.35, 0.35, 0}},
    // Snow.
    {.total = 500, .life = {12, 2}, .x = {0, kWeatherReach}, .angle = {-90, 15}, .speed = {60, 20}, .size = {9, 4},
     .endColor = {1, 1, 1, 0.4}},
    // Rain.
    {.total = 800, .life = {1.6}, .x = {0, kWeatherReach}, .angle = {-96, 2}, .speed = {460, 60},
     .gravity = {0, -60}, .size = {5, 1}, .startColor = {0.65, 0.75, 0.95, 0.9}, .endColor = {0.65, 0.75, 0.95, 0.5}},
};
// clang-format on
static_assert(std::size(kPresets) == static_cast<size_t>(ParticlePreset::kRain) + 1);

// Fills the fields from the first on. False for anything but that many sane numbers, or fewer.
bool readNumbers(std::string_view text, const std::vector<float*>& fields) {
    for (float* field : fields) {
        // A run of commas and spaces counts as one separator, so "1,,2" gives 1 and 2 and skips no
        // field. When nothing else is left the search returns npos, which min turns into the full
        // length, so the text becomes empty.
        text.remove_prefix(std::min(text.find_first_not_of(", "), text.size()));
        if (text.empty()) {
            break;
        }
        // Parsing ignores the locale and stops at the first character that is no part of the
        // number. For "2,0.5" the first round reads 2 and stops at the comma, and the second reads
        // 0.5.
        const auto result = std::from_chars(text.data(), text.data() + text.size(), *field);
        // Written as a negation so that NaN is refused too: "nan" parses without an error, but
        // fails every ordered comparison.
        if (result.ec != std::errc() || !(std::abs(*field) <= kLargestNumber)) {
            return false;
        }
        text.remove_prefix(result.ptr - text.data());
    }
    // Text left over means more numbers than fields, or junk behind them: "1,2,3" for two fields
    // leaves ",3" and fails.
    return text.empty();
}

// The order of the pointers is the order of the numbers in the text. A single number sets the base
// and leaves the spread as it was.
std::vector<float*> fieldsOf(Varied& value) {
    return {&value.base, &value.spread};
}

std::vector<float*> fieldsOf(ColorF& color) {
    return {&color.r, &color.g, &color.b, &color.a};
}

std::optional<ParticleSettings> readSettings(const TiXmlElement& element) {
    ParticleSettings settings;
    // Read as floats because readNumbers writes through float pointers; both are converted after
    // the loop.
    float total = 0;
    float additive = 0;
    // The pointers aim into the local settings, so the table is of use only while that object
    // stays in place.
    const std::pair<const char*, std::vector<float*>> attributes[] = {
        {"total", {&total}},
        {"burst", {&settings.burst}},
        {"life", fieldsOf(settings.life)},
        {"x", fieldsOf(settings.x)},
        {"y", fieldsOf(settings.y)},
        {"angle", fieldsOf(settings.angle)},
        {"speed", fieldsOf(settings.speed)},
        {"gravity", {&settings.gravity.x, &settings.gravity.y}},
        {"radialAcceleration", fieldsOf(settings.radialAcceleration)},
        {"tangentialAcceleration", fieldsOf(settings.tangentialAcceleration)},
        {"size", fieldsOf(settings.size)},
        {"growth", {&settings.growth}},
        {"startColor", fieldsOf(settings.startColor)},
        {"endColor", fieldsOf(settings.endColor)},
        {"colorSpread", {&settings.colorSpread}},
        {"additive", {&additive}},
    };
    for (const auto& [name, fields] : attributes) {
        // A failure may come after some fields are written, so the half-filled settings are
        // dropped as a whole.
        if (!readNumbers(textOrEmpty(element.Attribute(name)), fields)) {
            return std::nullopt;
        }
    }
    // The cast drops the fraction: 80.9 becomes 80, and 0.5 becomes 0, which the check below
    // refuses.
    settings.total = static_cast<int>(total);
    settings.additive = additive != 0;
    // ParticleSystem::emit divides by the base life in steady emission, so it must be above zero.
    // The upper limit on the total is applied in the ParticleSystem constructor, not here.
    if (settings.total <= 0 || settings.life.base <= 0) {
        return std::nullopt;
    }
    return settings;
}

}  // namespace

std::optional<ParticleSettings> ParticleSettings::preset(ParticlePreset preset) {
    // A negative value turns into a huge index here, so the one comparison below covers both ends
    // of the table.
    const auto index = static_cast<size_t>(preset);
    return index < std::size(kPresets) ? std::optional(kPresets[index]) : std::nullopt;
}

std::optional<ParticleSettings> ParticleSettings::load(const std::string& file) {
    TiXmlDocument document;
    if (!loadXml(file, document)) {
        return std::nullopt;
    }
    // Looks at the top level of the document alone. The element belongs to the document, which
    // must outlive the reading.
    const TiXmlElement* element = document.FirstChildElement("Particles");
    std::optional<ParticleSettings> settings = element ? readSettings(*element) : std::nullopt;
    if (!settings) {
        WriteLog(0, "Particle file %s is damaged", file.c_str());
    }
    return settings;
}

}  // namespace engine
