# omnilo_add_test(<source> [LABELS ...] [TIMEOUT s])
# Registers tests/<subsystem>/[<part>/]tst_<unit>.cpp with CTest as <subsystem>_tst_<unit>: offscreen, a fixed time zone and
# locale, and a data folder of its own.
function(omnilo_add_test src)
    cmake_parse_arguments(T "" "TIMEOUT" "LABELS" ${ARGN})
    get_filename_component(unit ${src} NAME_WE)
    get_filename_component(dir ${src} DIRECTORY)
    # A sub-folder belongs to its subsystem: tests/wall/scene is wall's.
    file(RELATIVE_PATH reldir ${PROJECT_SOURCE_DIR}/tests ${dir})
    string(REGEX REPLACE "/.*" "" subsystem "${reldir}")
    set(name ${subsystem}_${unit})
    add_executable(${name} ${src})
    target_link_libraries(${name} PRIVATE omnilo_test_support)
    if(OMNILO_SANITIZE)
        # The code under test is optimised in the libraries; the test's own code compiles
        # in two thirds of the time unoptimised.
        target_compile_options(${name} PRIVATE -O0)
    endif()
    # A loaded machine runs the slowest tests several times slower than an idle one.
    if(NOT T_TIMEOUT)
        set(T_TIMEOUT 300)
    endif()
    set(datadir ${CMAKE_BINARY_DIR}/test-data/${name})
    add_test(NAME ${name} COMMAND ${name} WORKING_DIRECTORY ${OMNILO_RUNTIME_DIR})
    set_tests_properties(${name} PROPERTIES
        TIMEOUT ${T_TIMEOUT}
        LABELS "${subsystem};${T_LABELS}"
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;TZ=UTC;OMNILO_DEMO_ACTIVITY=0;LC_ALL=C.UTF-8;LANG=C.UTF-8;OMNILO_DATA_DIR=${datadir};OMNILO_TEST_DATA=${PROJECT_SOURCE_DIR}/tests/data;ASAN_OPTIONS=detect_leaks=1;LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/lsan.supp:print_suppressions=0;UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1")
endfunction()
