/* The least a screenshot run can do: one Noto line drawn on an offscreen surface and written as PNG. */
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>

int main(int argc, char** argv) {
    const char* out_file = argc > 1 ? argv[1] : "floor.png";
    const char* font_file = argc > 2 ? argv[2] : "/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf";
    if (TTF_Init() != 0) return 1;
    /* A surface in plain memory needs neither a window nor SDL_Init, so only the font library is
       started. */
    SDL_Surface* screen = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_RGBA32);
    TTF_Font* font = TTF_OpenFont(font_file, 32);
    if (!screen || !font) return 1;
    SDL_FillRect(screen, NULL, SDL_MapRGBA(screen->format, 30, 34, 40, 255));
    const SDL_Color white = {255, 255, 255, 255};
    /* Blended text keeps its coverage in the alpha channel, so the blit mixes glyph edges with the
       background filled in above. */
    SDL_Surface* line = TTF_RenderUTF8_Blended(font, "Convoy", white);
    if (!line) return 1;
    SDL_Rect where = {20, 20, line->w, line->h};
    SDL_BlitSurface(line, NULL, screen, &where);
    const int written = IMG_SavePNG(screen, out_file);
    SDL_FreeSurface(line);
    SDL_FreeSurface(screen);
    TTF_CloseFont(font);
    TTF_Quit();
    /* IMG_SavePNG gives 0 on success; a failed write ends as exit code 1. */
    return written == 0 ? 0 : 1;
}
