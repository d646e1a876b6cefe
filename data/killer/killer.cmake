# The stored Killer puzzles: data/killer/k<class>-z<zero index>.txt compiled into corvane_data.
file(GLOB corvane_killer_files CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/k*-z*.txt)
set(corvane_killer_cpp ${CMAKE_CURRENT_BINARY_DIR}/KillerPuzzles.cpp)
add_custom_command(
  OUTPUT ${corvane_killer_cpp}
  COMMAND ${CMAKE_COMMAND} -DDIR=${CMAKE_CURRENT_LIST_DIR} -DOUT=${corvane_killer_cpp}
          -P ${CMAKE_CURRENT_LIST_DIR}/embed-killer.cmake
  DEPENDS ${corvane_killer_files} ${CMAKE_CURRENT_LIST_DIR}/embed-killer.cmake
  COMMENT "Compiling the stored Killer puzzles"
  VERBATIM)
target_sources(corvane_data PRIVATE ${corvane_killer_cpp})
