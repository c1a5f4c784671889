# Writes one VANTREL_TEXT(key) line to OUTPUT for each keyed text of the language table TABLE.

file(READ ${TABLE} table)
# This prints the object anew, sorted and one member a line, however the file was laid out.
string(JSON texts GET "${table}" texts)
string(REGEX MATCHALL "\n *\"[A-Za-z0-9_]+\" :" keys "${texts}")
list(TRANSFORM keys REPLACE "\n *\"(.+)\" :" "VANTREL_TEXT(\\1)")
list(JOIN keys "\n" lines)
file(CONFIGURE OUTPUT ${OUTPUT} CONTENT "${lines}\n")
