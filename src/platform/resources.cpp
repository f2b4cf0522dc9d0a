/*
 * Looks embedded resources up by name in the kEmbeddedResources table and hands back their bytes,
 * either as a view into the table or as a copied string.
 */
#include "platform/resources.h"

#include <stdexcept>

#include "platform/embedded_resources.h"
#include "platform/text.h"

namespace {

const EmbeddedResource* Find(std::string_view name) {
    // The table ends at an entry with a null name; the first entry whose name matches regardless
    // of ASCII case wins.
    for (const EmbeddedResource* r = kEmbeddedResources; r->name != nullptr; ++r) {
        if (SameTextIgnoringCase(r->name, name)) return r;
    }
    return nullptr;
}

}  // namespace

std::span<const std::uint8_t> GetResourceData(std::string_view name) {
    const EmbeddedResource* r = Find(name);
    if (r == nullptr) throw std::runtime_error(FormatText("Resource %s not found", name));
    return {r->begin, static_cast<std::size_t>(r->end - r->begin)};
}

std::string GetResourceString(std::string_view name) {
    auto data = GetResourceData(name);
    return std::string(reinterpret_cast<const char*>(data.data()), data.size());
}

bool HasResource(std::string_view name) { return Find(name) != nullptr; }
