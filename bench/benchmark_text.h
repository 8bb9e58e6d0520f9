#pragma once

#include <string>

namespace pixmora::bench {

// A benchmark's name or message in the form Google Benchmark takes it: a
// std::string from version 1.8 on, a C string before (bench/CMakeLists.txt
// says which version is installed).
#ifdef PIXMORA_BENCHMARK_BEFORE_1_8
inline const char* BenchmarkText(const std::string& text)
{
    return text.c_str();
}
#else
inline std::string BenchmarkText(const std::string& text)
{
    return text;
}
#endif

} // namespace pixmora::bench
