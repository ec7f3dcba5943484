// Included first in every file that GCC 12 compiles (see CMakeLists.txt).
//
// GCC 12 at -O2 and above reports overlapping copies (-Wrestrict) at one line
// of libstdc++'s <bits/char_traits.h>, char_traits<char>::copy, when it
// inlines basic_string::insert(0, s) as reached from "text" + std::string:
// the string it inserts into has a buffer of its own, so the two never
// overlap. It is a fault of GCC 12's warning about libstdc++'s own code, not
// of ours. Silencing -Wrestrict for that one header (and nothing it is
// inlined into) keeps the warning, and the build's -Werror, for every copy
// our own code makes: a real overlap in a file of ours is still an error.
#pragma once
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wrestrict"
#include <bits/char_traits.h>
#pragma GCC diagnostic pop
