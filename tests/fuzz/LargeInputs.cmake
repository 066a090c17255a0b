# Writes the regression inputs too large to keep in the tree:
#   cmake -DFOLDER=<regression folder> -P LargeInputs.cmake
# Elements nested 100000 deep, which once overflowed the stack of the XML
# readers.
string(REPEAT "<a>" 100000 open)
string(REPEAT "</a>" 100000 close)
file(WRITE ${FOLDER}/universe/nested-100000 "${open}${close}\n")
# A thousand surfaces claiming the largest counts and holding no indices,
# which once took seconds each to allocate and clear.
string(REPEAT "<surface vertexcount=\"65536\" indexcount=\"16777216\" indices=\"\"/>" 1000 surfaces)
file(WRITE ${FOLDER}/model/surfaces-max-counts
     "<model name=\"m\">${surfaces}<material texturepath=\"a.dds\" type=\"2D\"/></model>\n")
