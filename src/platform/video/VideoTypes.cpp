/*
 * Adds the two video component types to the registry it is given, one after the other.
 */
#include "platform/video/VideoTypes.h"

#include "platform/reflect/TypeBuilder.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/video/FullScreenMovie.h"
#include "platform/video/VideoPlayer.h"

namespace orvanta::platform {

void RegisterVideoTypes(TypeRegistry& types) {
    types.Add<VideoPlayer>().Add<FullScreenMovie>();
}

}
