# Compiler settings shared by every target of the project.

find_program(OMNILO_CCACHE ccache)
if(OMNILO_CCACHE)
    # Paths below the source root are hashed relative to the build folder and the build
    # folder's own path is left out, so that a clone in another folder (CI's fresh one) hits
    # what this one cached. The about box's build date must not defeat the cache.
    set(CMAKE_CXX_COMPILER_LAUNCHER
        ${CMAKE_COMMAND} -E env
        CCACHE_BASEDIR=${CMAKE_SOURCE_DIR}
        CCACHE_NOHASHDIR=1
        "CCACHE_SLOPPINESS=time_macros,include_file_mtime,include_file_ctime"
        ${OMNILO_CCACHE})
endif()

# __FILE__ names a file from the source root, whichever folder it is checked out in: unity
# batches include their sources by absolute path, and the cache must still hit from another
# clone.
add_compile_options(-fmacro-prefix-map=${CMAKE_SOURCE_DIR}/=)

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
    # -O1 keeps sanitized builds quick to compile and still fast enough to test. Line tables
    # are all the sanitizers' reports need; full debug info costs a third more compile time.
    add_compile_options(${_san} -O1 -g1)
    add_link_options(${_san})
endif()

# gold links the many test executables against the large client library in a third of the
# default linker's time; binutils brings it.
include(CheckCXXSourceCompiles)
set(CMAKE_REQUIRED_LINK_OPTIONS -fuse-ld=gold)
check_cxx_source_compiles("int main() { return 0; }" OMNILO_HAVE_GOLD)
unset(CMAKE_REQUIRED_LINK_OPTIONS)
if(OMNILO_HAVE_GOLD)
    add_link_options(-fuse-ld=gold)
endif()

# No precompiled headers: loading one (the Qt module headers, some 280 MB) costs a
# translation unit more than parsing the headers it includes, most of it in system time.

# Libraries compile their sources in batches: one compiler run parses the Qt headers once for
# several files. A batch stays small so that a change recompiles only a few neighbours.
function(omnilo_unity_build target)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 12)
endfunction()
