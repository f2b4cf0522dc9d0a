#pragma once

// One named blob compiled into the executable; the table ends with a null name.
struct EmbeddedResource {
    const char* name;
    const unsigned char* begin;
    const unsigned char* end;
};

extern const EmbeddedResource kEmbeddedResources[];
