# Runs one conformance program in console mode and compares standard output,
# standard error and the exit status with the expected files beside it.
get_filename_component(dir ${PROGRAM} DIRECTORY)
get_filename_component(name ${PROGRAM} NAME_WE)
set(base ${dir}/${name})

set(options --console ${EXTRA_OPTIONS})
if(EXISTS ${base}.args)
    file(STRINGS ${base}.args extra)
    list(APPEND options ${extra})
endif()
# A script of user actions beside the program plays while it runs; its name
# is given relative to the program's folder, so that messages are the same
# on every machine.
if(EXISTS ${base}.events)
    list(APPEND options --events ${name}.events)
endif()
set(input_file /dev/null)
if(EXISTS ${base}.in)
    set(input_file ${base}.in)
endif()

# A program that makes files runs in an empty folder, removed afterwards.
set(working_directory ${dir})
if(EXISTS ${base}.scratch)
    file(REMOVE_RECURSE ${SCRATCH})
    file(MAKE_DIRECTORY ${SCRATCH})
    set(working_directory ${SCRATCH})
endif()

execute_process(
    COMMAND ${INTERPRETER} ${options} ${PROGRAM}
    WORKING_DIRECTORY ${working_directory}
    INPUT_FILE ${input_file}
    OUTPUT_VARIABLE actual_out
    ERROR_VARIABLE actual_err
    RESULT_VARIABLE actual_status
    TIMEOUT 50)

if(EXISTS ${base}.scratch)
    file(REMOVE_RECURSE ${SCRATCH})
endif()

set(expected_out "")
set(expected_err "")
set(expected_status 0)
if(EXISTS ${base}.out)
    file(READ ${base}.out expected_out)
endif()
if(EXISTS ${base}.err)
    file(READ ${base}.err expected_err)
endif()
if(EXISTS ${base}.status)
    file(READ ${base}.status expected_status)
    string(STRIP "${expected_status}" expected_status)
endif()

set(failed FALSE)
if(NOT actual_out STREQUAL expected_out)
    message("standard output differs\n--- expected\n${expected_out}\n--- actual\n${actual_out}")
    set(failed TRUE)
endif()
if(NOT actual_err STREQUAL expected_err)
    message("standard error differs\n--- expected\n${expected_err}\n--- actual\n${actual_err}")
    set(failed TRUE)
endif()
if(NOT actual_status STREQUAL expected_status)
    message("exit status differs: expected ${expected_status}, got ${actual_status}")
    set(failed TRUE)
endif()
if(failed)
    message(FATAL_ERROR "${name}: mismatch")
endif()
