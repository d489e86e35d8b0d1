#pragma once
// Category labels of the program categories 0-8 for each synthesizer model;
// the library's own categories (9 and above) have a numbered label.

#include <cstdint>
#include <string>

namespace vx {

// 0-8: the model's category names ("SYNTH" ... "USER"); any other n: "- n -".
std::string Cat_Label(std::int64_t n, bool arc);

} // namespace vx
