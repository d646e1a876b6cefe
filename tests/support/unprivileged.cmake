# A folder for runs as a user whom file permissions bind. Root may write any
# file, so as root such runs go as the user "nobody". The folder lies in the
# system's temporary folder, since the build folder may lie where that user
# cannot reach.

# unprivileged_folder(<prefix> <folder variable>)
function(unprivileged_folder prefix folder_var)
  execute_process(COMMAND mktemp -d --tmpdir ${prefix}.XXXXXX
                  OUTPUT_VARIABLE folder OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "no scratch folder for the unprivileged user could be made")
  endif()
  set(${folder_var} ${folder} PARENT_SCOPE)
endfunction()

# give_to_unprivileged_user(<folder> <command variable>)
# Gives the folder, as it is made so far, to that user, and appends to the
# command variable what runs a command as that user (nothing when not root).
# A permission taken away afterwards binds that user. On failure the folder
# is removed. setpriv keeps root's reach until it execs the command, so the
# command must be the program under test itself: a program it starts could not
# reach a build folder closed to that user, as in a private temporary folder.
function(give_to_unprivileged_user folder command_var)
  execute_process(COMMAND id -u OUTPUT_VARIABLE uid OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT uid EQUAL 0)
    return()
  endif()
  find_program(SETPRIV setpriv)
  execute_process(COMMAND chown -R 65534:65534 ${folder} RESULT_VARIABLE rc)
  if(NOT SETPRIV OR NOT rc EQUAL 0)
    file(REMOVE_RECURSE ${folder})
    message(FATAL_ERROR "nothing can run as the unprivileged user (setpriv and chown are needed)")
  endif()
  set(${command_var} ${${command_var}} ${SETPRIV} --reuid=65534 --regid=65534 --clear-groups PARENT_SCOPE)
endfunction()
