# The project's version as the programs print it, from project() so that it is set in one place.
configure_file(${CMAKE_CURRENT_LIST_DIR}/project_version.h.in ${PROJECT_BINARY_DIR}/generated/project_version.h
               @ONLY)
# Only the programs that print it see it: a flag every target shared would rebuild everything.
add_library(orvane_version INTERFACE)
target_include_directories(orvane_version INTERFACE ${PROJECT_BINARY_DIR}/generated)
