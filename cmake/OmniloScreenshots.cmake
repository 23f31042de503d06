# A helper that runs the client's windows and saves pictures of them (scripts/screenshots).
add_executable(omnilo_screenshots ${CMAKE_SOURCE_DIR}/tools/screenshots/screenshots.cpp)
target_link_libraries(omnilo_screenshots PRIVATE omnilo_client)
set_target_properties(omnilo_screenshots PROPERTIES EXCLUDE_FROM_ALL ON)
