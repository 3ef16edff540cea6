# One interface target carries the settings every target of ours shares.
add_library(orvane_common_cfg INTERFACE)
target_compile_features(orvane_common_cfg INTERFACE cxx_std_20)
set(CMAKE_CXX_EXTENSIONS OFF)

target_compile_options(orvane_common_cfg INTERFACE -Wall -Wextra -Wpedantic -Wshadow -Wconversion
                                                   -Wno-sign-conversion)
# GCC 12 at -O3 reports std::string concatenation as overlapping copies (GCC bug 105651).
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  target_compile_options(orvane_common_cfg INTERFACE -Wno-restrict)
endif()
if(ORVANE_WARNINGS_AS_ERRORS)
  target_compile_options(orvane_common_cfg INTERFACE -Werror)
endif()

if(ORVANE_SANITIZE)
  target_compile_options(orvane_common_cfg INTERFACE -fsanitize=address,undefined
                                                     -fno-omit-frame-pointer -fno-sanitize-recover=all)
  target_link_options(orvane_common_cfg INTERFACE -fsanitize=address,undefined)
endif()

target_compile_definitions(orvane_common_cfg INTERFACE QT_NO_CAST_FROM_ASCII QT_NO_CONTEXTLESS_CONNECT
                                                       QT_NO_KEYWORDS)
