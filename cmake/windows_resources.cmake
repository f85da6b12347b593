# The calculator's icon, made from its source image; on Windows also each program's resources:
# the icon, version information and a manifest (common controls 6, per-monitor DPI awareness).
set(TARVIK_ICON ${CMAKE_BINARY_DIR}/Tarvik25.ICO)
add_custom_command(
    OUTPUT ${TARVIK_ICON}
    COMMAND ${CMAKE_SOURCE_DIR}/packaging/make-icon ${CMAKE_SOURCE_DIR}/packaging/tarvik-icon.png
            ${TARVIK_ICON}
    DEPENDS ${CMAKE_SOURCE_DIR}/packaging/make-icon ${CMAKE_SOURCE_DIR}/packaging/tarvik-icon.png
    COMMENT "Making Tarvik25.ICO")
add_custom_target(tarvik_icon ALL DEPENDS ${TARVIK_ICON})

function(tarvik_windows_resources target description)
    if(NOT WIN32)
        return()
    endif()
    get_target_property(output_name ${target} OUTPUT_NAME)
    get_target_property(suffix ${target} SUFFIX)
    if(NOT output_name)
        set(output_name ${target})
    endif()
    if(NOT suffix)
        set(suffix .exe)
    endif()
    set(TARVIK_RC_NAME ${output_name})
    set(TARVIK_RC_FILE ${output_name}${suffix})
    set(TARVIK_RC_DESCRIPTION ${description})
    set(TARVIK_RC_MANIFEST ${CMAKE_CURRENT_BINARY_DIR}/${target}.manifest)
    configure_file(${CMAKE_SOURCE_DIR}/packaging/windows/program.manifest ${TARVIK_RC_MANIFEST}
                   @ONLY)
    configure_file(${CMAKE_SOURCE_DIR}/packaging/windows/program.rc.in
                   ${CMAKE_CURRENT_BINARY_DIR}/${target}.rc @ONLY)
    target_sources(${target} PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/${target}.rc)
    add_dependencies(${target} tarvik_icon)
endfunction()
