// Draws the game's SVG icon as a square PNG for the desktops that want one.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <string>

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s ICON.svg SIZE ICON.png\n", argv[0]);
        return 2;
    }
    const int size = std::stoi(argv[2]);
    SDL_RWops* file = SDL_RWFromFile(argv[1], "rb");
    SDL_Surface* picture = file == nullptr ? nullptr : IMG_LoadSizedSVG_RW(file, size, size);
    if (file != nullptr) {
        SDL_RWclose(file);
    }
    if (picture == nullptr || IMG_SavePNG(picture, argv[3]) != 0) {
        std::fprintf(stderr, "cannot draw %s as %s: %s\n", argv[1], argv[3], SDL_GetError());
        SDL_FreeSurface(picture);
        return 1;
    }
    SDL_FreeSurface(picture);
    return 0;
}
