# The shipped layout templates: data/templates/*.txt compiled into corvane_data.
file(GLOB corvane_template_files CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.txt)
set(corvane_templates_cpp ${CMAKE_CURRENT_BINARY_DIR}/LayoutTemplates.cpp)
add_custom_command(
  OUTPUT ${corvane_templates_cpp}
  COMMAND ${CMAKE_COMMAND} -DDIR=${CMAKE_CURRENT_LIST_DIR} -DOUT=${corvane_templates_cpp}
          -P ${CMAKE_CURRENT_LIST_DIR}/embed-templates.cmake
  DEPENDS ${corvane_template_files} ${CMAKE_CURRENT_LIST_DIR}/embed-templates.cmake
  COMMENT "Compiling the layout templates"
  VERBATIM)
target_sources(corvane_data PRIVATE ${corvane_templates_cpp})
