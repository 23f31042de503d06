# The client's pictures are drawn at build time by picgen from the table in
# tools/picgen/pictures.txt and compiled into the client library as a resource; the window
# icon file goes beside the program.
add_executable(picgen ${CMAKE_SOURCE_DIR}/tools/picgen/picgen.cpp)
target_link_libraries(picgen PRIVATE omnilo_options Qt5::Gui)
set_target_properties(picgen PROPERTIES
    RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools AUTOMOC OFF)

set(OMNILO_PICTURE_TABLE ${CMAKE_SOURCE_DIR}/tools/picgen/pictures.txt)
set(_pic_dir ${CMAKE_BINARY_DIR}/pictures)
set(_pic_qrc ${_pic_dir}/pictures.qrc)
set(_pic_cpp ${_pic_dir}/qrc_pictures.cpp)
add_custom_command(
    OUTPUT ${_pic_qrc} ${OMNILO_RUNTIME_DIR}/pic/custom/Zevdesk.ico
    COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0
            $<TARGET_FILE:picgen> ${OMNILO_PICTURE_TABLE} ${_pic_dir} ${_pic_qrc}
    COMMAND ${CMAKE_COMMAND} -E copy ${_pic_dir}/pic/custom/Zevdesk.ico
            ${OMNILO_RUNTIME_DIR}/pic/custom/Zevdesk.ico
    DEPENDS picgen ${OMNILO_PICTURE_TABLE}
    COMMENT "Drawing the client's pictures"
    VERBATIM)
add_custom_command(
    OUTPUT ${_pic_cpp}
    COMMAND Qt5::rcc --name omnilo_pictures --output ${_pic_cpp} ${_pic_qrc}
    DEPENDS ${_pic_qrc}
    WORKING_DIRECTORY ${_pic_dir}
    VERBATIM)
set_source_files_properties(${_pic_cpp} PROPERTIES GENERATED ON SKIP_AUTOGEN ON)
target_sources(omnilo_client PRIVATE ${_pic_cpp})
