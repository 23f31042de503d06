# AUTOMOC runs moc through a script that leaves out the C++ library's include folders (see
# omnilo-moc.in): moc writes the same code at less than half the cost.
get_target_property(_moc Qt5::moc IMPORTED_LOCATION)
set(_skip "")
foreach(dir ${CMAKE_CXX_IMPLICIT_INCLUDE_DIRECTORIES})
    if(dir MATCHES "/c\\+\\+/|/gcc/")
        list(APPEND _skip "\"-I${dir}\"")
    endif()
endforeach()
set(OMNILO_MOC "")
if(_moc AND _skip)
    set(OMNILO_MOC_REAL ${_moc})
    string(REPLACE ";" "|" OMNILO_MOC_SKIP "${_skip}")
    configure_file(${CMAKE_CURRENT_LIST_DIR}/omnilo-moc.in ${CMAKE_BINARY_DIR}/CMakeFiles/omnilo-moc
        @ONLY)
    file(COPY ${CMAKE_BINARY_DIR}/CMakeFiles/omnilo-moc DESTINATION ${CMAKE_BINARY_DIR}
        FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
        WORLD_READ WORLD_EXECUTE)
    set(OMNILO_MOC ${CMAKE_BINARY_DIR}/omnilo-moc)
endif()

# Called once every target is defined: sets the script on each target of the folder and
# below that runs AUTOMOC.
function(omnilo_use_moc_script dir)
    if(NOT OMNILO_MOC)
        return()
    endif()
    get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target ${targets})
        get_target_property(automoc ${target} AUTOMOC)
        if(automoc)
            set_target_properties(${target} PROPERTIES AUTOMOC_EXECUTABLE ${OMNILO_MOC})
        endif()
    endforeach()
    get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
    foreach(sub ${subdirs})
        omnilo_use_moc_script(${sub})
    endforeach()
endfunction()
