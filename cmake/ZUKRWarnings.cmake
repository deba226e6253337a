# The warning set of every target the project compiles (library, tests, fuzzers, bench):
# -Wall -Wextra always; with ZUKR_STRICT_WARNINGS the strict set of cmake-init's presets;
# with ZUKR_WARNINGS_AS_ERRORS every warning fails the build. No preset sets it: CI builds
# with the presets as they are and fails when a build prints a warning.
option(ZUKR_STRICT_WARNINGS "Compile with the strict warning set" OFF)
option(ZUKR_WARNINGS_AS_ERRORS "Treat warnings as errors" OFF)

set(ZUKR_STRICT_WARNING_FLAGS
  -Wall -Wextra -Wpedantic -Wconversion -Wsign-conversion -Wcast-qual -Wformat=2 -Wundef -Wshadow
  -Wcast-align -Wunused -Wnull-dereference -Wdouble-promotion -Wimplicit-fallthrough -Wextra-semi
  -Woverloaded-virtual -Wnon-virtual-dtor -Wold-style-cast -Werror=float-equal)

add_library(zukr_warnings INTERFACE)
if(ZUKR_STRICT_WARNINGS)
  target_compile_options(zukr_warnings INTERFACE ${ZUKR_STRICT_WARNING_FLAGS})
else()
  target_compile_options(zukr_warnings INTERFACE -Wall -Wextra)
endif()
if(ZUKR_WARNINGS_AS_ERRORS)
  target_compile_options(zukr_warnings INTERFACE -Werror)
endif()
