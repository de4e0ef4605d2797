/*
 * Gives each SDL object back to the library that made it when its owning pointer lets go, with
 * sound chunks going through the mixer's library loaded at run time.
 */
#include "platform/sdl/SdlHandles.h"

#include "platform/sdl/MixerLibrary.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>

#include <string>

namespace engine {

void SdlDeleter::operator()(SDL_Window* p) const { SDL_DestroyWindow(p); }
void SdlDeleter::operator()(SDL_Renderer* p) const { SDL_DestroyRenderer(p); }
void SdlDeleter::operator()(SDL_Texture* p) const { SDL_DestroyTexture(p); }
void SdlDeleter::operator()(SDL_Surface* p) const { SDL_FreeSurface(p); }
void SdlDeleter::operator()(_TTF_Font* p) const { TTF_CloseFont(p); }
void SdlDeleter::operator()(Mix_Chunk* p) const {
    // A chunk exists only once the mixer's library is loaded.
    std::string why;
    // With a null library the chunk is left unfreed and `why` is dropped.
    if (const MixerLibrary* mix = MixerLibrary::Load(why)) mix->FreeChunk(p);
}

}  // namespace engine
