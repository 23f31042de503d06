# Compiler settings shared by every target of the project.

find_program(OMNILO_CCACHE ccache)
if(OMNILO_CCACHE)
    # Precompiled headers need these for ccache to hit.
    set(CMAKE_CXX_COMPILER_LAUNCHER
        ${CMAKE_COMMAND} -E env
        "CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime"
        ${OMNILO_CCACHE})
endif()

add_library(omnilo_options INTERFACE)
target_compile_options(omnilo_options INTERFACE -Wall -Wextra)
target_compile_definitions(omnilo_options INTERFACE
    QT_NO_CAST_TO_ASCII
    QT_NO_FOREACH
    QT_USE_QSTRINGBUILDER
    QT_DISABLE_DEPRECATED_BEFORE=0x050F00
    QT_MESSAGELOGCONTEXT)

if(OMNILO_SANITIZE)
    set(_san -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
    # -O1 keeps sanitized builds quick to compile and still fast enough to test.
    add_compile_options(${_san} -O1)
    add_link_options(${_san})
endif()

# Qt headers every translation unit of the client uses; built once per target.
set(OMNILO_PCH_HEADERS
    <QtCore/QtCore>
    <QtGui/QtGui>
    <QtWidgets/QtWidgets>)

# Libraries compile their sources in batches: one compiler run parses the Qt headers once for
# several files. A batch stays small so that a change recompiles only a few neighbours.
function(omnilo_unity_build target)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 12)
endfunction()
