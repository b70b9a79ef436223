# Copies a file into the bundle resources folder beside the binaries.
function(mirvo_bundle_file target source)
    get_filename_component(name ${source} NAME)
    add_custom_command(OUTPUT ${MIRVO_BUNDLE_DIR}/${name}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${MIRVO_BUNDLE_DIR}
        COMMAND ${CMAKE_COMMAND} -E copy_if_different ${source} ${MIRVO_BUNDLE_DIR}/${name}
        DEPENDS ${source} VERBATIM)
    target_sources(${target} PRIVATE ${MIRVO_BUNDLE_DIR}/${name})
endfunction()
