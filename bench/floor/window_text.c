/* A window run with one line of text: the window, its renderer, the font library and one Noto line. */
#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

int main(int argc, char** argv) {
    const char* font_file = argc > 1 ? argv[1] : "/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf";
    /* The test stops at the first failure, so the font library starts only once video is up. */
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || TTF_Init() != 0) return 1;
    SDL_Window* window = SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960, 0);
    /* A null window skips this call and leaves the renderer null, so the one check below covers
       both. */
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : NULL;
    TTF_Font* font = TTF_OpenFont(font_file, 32);
    if (!renderer || !font) return 1;
    const SDL_Color white = {255, 255, 255, 255};
    SDL_Surface* line = TTF_RenderUTF8_Blended(font, "Convoy", white);
    /* Likewise, a null texture stands for failed text rendering or a failed upload. */
    SDL_Texture* texture = line ? SDL_CreateTextureFromSurface(renderer, line) : NULL;
    if (!texture) return 1;
    const SDL_Rect where = {20, 20, line->w, line->h};
    SDL_SetRenderDrawColor(renderer, 30, 34, 40, 255);
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, texture, NULL, &where);
    SDL_RenderPresent(renderer);
    /* The texture goes before its renderer, because destroying a renderer also frees the textures
       that belong to it. */
    SDL_DestroyTexture(texture);
    SDL_FreeSurface(line);
    TTF_CloseFont(font);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    TTF_Quit();
    SDL_Quit();
    return 0;
}
