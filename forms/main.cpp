// causim's entry point.
#include <cstdio>

int main(int, char **) {
  std::fprintf(stderr, "causim: the model window is not built yet; this build carries the "
                       "drawing surface and the diagram objects only.\n");
  return 1;
}
