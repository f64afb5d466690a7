# help2man fills every paragraph of the help's footer; the lines of its
# preset example are TOML and must stay lines in the manual page.
# usage: cmake -DPAGE=FILE -P man_no_fill.cmake
file(READ ${PAGE} page)
string(REGEX REPLACE "\n\\.IP\n(([a-z_]+ = [^\n]*\n)+)" "\n.IP\n.nf\n\\1.fi\n" page "${page}")
file(WRITE ${PAGE} "${page}")
