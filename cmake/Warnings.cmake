# The compiler's warnings, as errors where CI=true (as CI services set it) or when asked:
# a warning that only scrolls past in a build log is soon one of many.
if("$ENV{CI}" STREQUAL "true")
  set(velmora_werror_default ON)
else()
  set(velmora_werror_default OFF)
endif()
option(VELMORA_WERROR "Treat compiler warnings as errors" ${velmora_werror_default})
add_compile_options(-Wall -Wextra)
if(VELMORA_WERROR)
  add_compile_options(-Werror)
endif()
