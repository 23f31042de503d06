# omnilo_add_test(<source> [LABELS ...] [TIMEOUT s])
# Registers tests/<subsystem>/[<part>/]tst_<unit>.cpp with CTest as <subsystem>_tst_<unit>: offscreen,
# a fixed time zone and locale, and a data folder of its own. The tests of one subsystem build
# into one executable, <subsystem>_tests, whose first argument names the test to run; a source
# with a main of its own is an executable of its own.
function(omnilo_add_test src)
    cmake_parse_arguments(T "" "TIMEOUT" "LABELS" ${ARGN})
    get_filename_component(unit ${src} NAME_WE)
    get_filename_component(dir ${src} DIRECTORY)
    # A sub-folder belongs to its subsystem: tests/wall/scene is wall's.
    file(RELATIVE_PATH reldir ${PROJECT_SOURCE_DIR}/tests ${dir})
    string(REGEX REPLACE "/.*" "" subsystem "${reldir}")
    set(name ${subsystem}_${unit})
    file(STRINGS ${src} _own_main REGEX "^int main\\(")
    if(_own_main)
        add_executable(${name} ${src})
        omnilo_test_target(${name})
        add_test(NAME ${name} COMMAND ${name} WORKING_DIRECTORY ${OMNILO_RUNTIME_DIR})
    else()
        set_property(GLOBAL APPEND PROPERTY OMNILO_TEST_SUBSYSTEMS ${subsystem})
        set_property(GLOBAL APPEND PROPERTY OMNILO_TEST_SOURCES_${subsystem} ${src})
        add_test(NAME ${name} COMMAND ${subsystem}_tests ${name}
            WORKING_DIRECTORY ${OMNILO_RUNTIME_DIR})
    endif()
    # A loaded machine runs the slowest tests several times slower than an idle one.
    if(NOT T_TIMEOUT)
        set(T_TIMEOUT 300)
    endif()
    set(datadir ${CMAKE_BINARY_DIR}/test-data/${name})
    set_tests_properties(${name} PROPERTIES
        TIMEOUT ${T_TIMEOUT}
        LABELS "${subsystem};${T_LABELS}"
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;TZ=UTC;OMNILO_DEMO_ACTIVITY=0;LC_ALL=C.UTF-8;LANG=C.UTF-8;OMNILO_DATA_DIR=${datadir};OMNILO_SITE_CACHE=${CMAKE_BINARY_DIR}/test-data/sites;ASAN_OPTIONS=detect_leaks=1;LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/lsan.supp:print_suppressions=0;UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1")
endfunction()

function(omnilo_test_target target)
    target_link_libraries(${target} PRIVATE omnilo_test_support)
    if(OMNILO_SANITIZE)
        # The code under test is optimised in the libraries; the test's own code compiles
        # in two thirds of the time unoptimised.
        target_compile_options(${target} PRIVATE -O0)
    endif()
endfunction()

# One executable a subsystem, of the tests omnilo_add_test gathered. Its sources compile in
# batches: each test wraps what it defines in a namespace named after the test, so that the
# tests of a batch never meet.
function(omnilo_add_test_executables)
    get_property(subsystems GLOBAL PROPERTY OMNILO_TEST_SUBSYSTEMS)
    list(REMOVE_DUPLICATES subsystems)
    foreach(subsystem ${subsystems})
        get_property(sources GLOBAL PROPERTY OMNILO_TEST_SOURCES_${subsystem})
        add_executable(${subsystem}_tests ${sources})
        omnilo_test_target(${subsystem}_tests)
        set_target_properties(${subsystem}_tests PROPERTIES
            UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 16)
    endforeach()
endfunction()
