# Velmora's version information and desktop identity: the one place each value is written.
# The build derives from it the project version, the table compiled into the executable
# (generated/VersionInfo.h), the desktop entry and the AppStream metainfo.

# Fixed part.
set(VELMORA_FILE_VERSION 1.1.3.3)
set(VELMORA_PRODUCT_VERSION ${VELMORA_FILE_VERSION})
set(VELMORA_LANGUAGE 0x0410) # Italian
set(VELMORA_CODE_PAGE 1252) # Windows Latin-1

# String table, in the order it is stored.
set(VELMORA_COMPANY_NAME "orologiaio@example.org")
set(VELMORA_FILE_DESCRIPTION "Orologio analogico")
set(VELMORA_INTERNAL_NAME "Velmora_3")
set(VELMORA_LEGAL_TRADEMARKS "***********")
set(VELMORA_ORIGINAL_FILENAME "${VELMORA_INTERNAL_NAME}")
set(VELMORA_PRODUCT_NAME "Velmora")

# On the Linux desktop.
set(VELMORA_APP_ID "org.example.Velmora")
set(VELMORA_WINDOW_CLASS "Velmora3") # the application title, which names the task-bar button
set(VELMORA_SUMMARY "Analog desk clock")
set(VELMORA_SUMMARY_IT "Orologio analogico da scrivania")
set(VELMORA_DEVELOPER_NAME "Orologiaio")
set(VELMORA_DEVELOPER_ID "org.example") # reverse domain, as AppStream names developers
set(VELMORA_HOMEPAGE "https://example.org/velmora")
set(VELMORA_PROJECT_LICENSE "MIT")
set(VELMORA_RELEASE_DATE "2026-12-18")

# The string table's name: language and code page as four hex digits each, "041004E4".
function(velmora_hex4 value out)
  math(EXPR hex "${value}" OUTPUT_FORMAT HEXADECIMAL)
  string(SUBSTRING "${hex}" 2 -1 digits)
  string(TOUPPER "${digits}" digits)
  string(LENGTH "${digits}" length)
  math(EXPR padding "4 - ${length}")
  string(REPEAT "0" ${padding} zeros)
  set(${out} "${zeros}${digits}" PARENT_SCOPE)
endfunction()
velmora_hex4(${VELMORA_LANGUAGE} VELMORA_STRING_TABLE)
velmora_hex4(${VELMORA_CODE_PAGE} VELMORA_CODE_PAGE_HEX)
string(APPEND VELMORA_STRING_TABLE ${VELMORA_CODE_PAGE_HEX})
