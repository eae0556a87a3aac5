// The source of a layer or of the calculations when their folder holds
// none, so the build still configures (CMakeLists.txt, woj_layer).
