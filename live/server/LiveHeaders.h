#pragma once

#include <array>
#include <utility>

namespace rankery::live {

// Carried by every answer: nothing is kept in a cache (the standings change),
// no type is guessed, and the page may load and connect only to its own
// origin, never be framed elsewhere and never send a form.
inline constexpr std::array<std::pair<const char *, const char *>, 3> SecurityHeaders{{
    {"Cache-Control", "no-store"},
    {"X-Content-Type-Options", "nosniff"},
    {"Content-Security-Policy",
     "default-src 'self'; frame-ancestors 'self'; form-action 'none'; base-uri 'self'"},
}};

} // namespace rankery::live
