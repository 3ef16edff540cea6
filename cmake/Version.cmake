# The project's version as the programs print it, from project() so that it is set in one place.
configure_file(${CMAKE_CURRENT_LIST_DIR}/project_version.h.in ${PROJECT_BINARY_DIR}/generated/project_version.h
               @ONLY)
target_include_directories(orvane_common_cfg INTERFACE ${PROJECT_BINARY_DIR}/generated)
