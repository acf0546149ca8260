# Per-target compiler settings: every target of the project calls
# cylinder_lab_target_settings() instead of touching global flags.

if(CYLINDER_LAB_SANITIZE)
    set(CYLINDER_LAB_SANITIZER_FLAGS -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
endif()

# Hardening as Debian's dpkg-buildflags sets it by default: stack protector,
# fortified libc calls (they need the optimiser, and the sanitizers do that
# checking themselves), position-independent executables, read-only
# relocations bound at load time.
# WebAssembly has none of these: its code is never writable or relocated,
# and its stack is out of the program's reach.
if(EMSCRIPTEN)
    set(CYLINDER_LAB_HARDENING_OPTIONS "")
    set(CYLINDER_LAB_HARDENING_LINK_OPTIONS "")
else()
    set(CMAKE_POSITION_INDEPENDENT_CODE ON)
    include(CheckPIESupported)
    check_pie_supported(LANGUAGES CXX)
    set(CYLINDER_LAB_HARDENING_OPTIONS -fstack-protector-strong -fno-semantic-interposition)
    set(CYLINDER_LAB_HARDENING_LINK_OPTIONS -Wl,-z,relro -Wl,-z,now)
endif()
if(CYLINDER_LAB_SANITIZER_FLAGS OR EMSCRIPTEN)
    set(CYLINDER_LAB_FORTIFY "")
else()
    set(CYLINDER_LAB_FORTIFY "$<$<NOT:$<CONFIG:Debug>>:_FORTIFY_SOURCE=2>")
endif()

function(cylinder_lab_target_settings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wsuggest-override
                                             -Wformat -Werror=format-security)
    # The static libraries are built position-independent, and -fPIC alone
    # would keep a function from being inlined into its neighbours in case a
    # shared library replaced it (-fno-semantic-interposition); nothing here
    # is a shared library.
    target_compile_options(${target} PRIVATE ${CYLINDER_LAB_HARDENING_OPTIONS})
    target_compile_definitions(${target} PRIVATE ${CYLINDER_LAB_FORTIFY})
    target_link_options(${target} PRIVATE ${CYLINDER_LAB_HARDENING_LINK_OPTIONS})
    if(CYLINDER_LAB_WERROR)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
    if(CYLINDER_LAB_SANITIZER_FLAGS)
        target_compile_options(${target} PRIVATE ${CYLINDER_LAB_SANITIZER_FLAGS})
        target_link_options(${target} PRIVATE ${CYLINDER_LAB_SANITIZER_FLAGS})
    endif()
    target_compile_definitions(${target} PRIVATE
        QT_NO_CONTEXTLESS_CONNECT
        QT_DISABLE_DEPRECATED_UP_TO=0x060400)
endfunction()
