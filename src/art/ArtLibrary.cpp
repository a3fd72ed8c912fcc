/*
 * Gathers the game's symbols by handing one library to each art class in turn. Every class defines
 * its own symbols in it, under the names that placements then use to refer to them.
 */
#include "art/ArtLibrary.h"

#include "art/BallArt.h"
#include "art/BarArt.h"
#include "art/DigitArt.h"
#include "art/DoorArt.h"
#include "art/HoldButtonArt.h"
#include "art/KeyArt.h"
#include "art/KnockerArt.h"
#include "art/LampArt.h"
#include "art/LeafArt.h"
#include "art/LetterArt.h"
#include "art/LevelScreenArt.h"
#include "art/MenuArt.h"
#include "art/MonitorArt.h"
#include "art/PendulumArt.h"
#include "art/PerchBirdArt.h"
#include "art/PromotionArt.h"
#include "art/SceneryArt.h"
#include "art/SegmentDisplayArt.h"
#include "art/SplashArt.h"
#include "art/WheelArt.h"

// A new art class needs its define call added here, or this fill leaves its symbols out. The
// library is only borrowed, and each class adds to what the earlier ones put in.
void ArtLibrary::defineAll(engine::SymbolLibrary& library) {
    SplashArt::define(library);
    LetterArt::define(library);
    KeyArt::define(library);
    DoorArt::define(library);
    BallArt::define(library);
    BarArt::define(library);
    DigitArt::define(library);
    WheelArt::define(library);
    KnockerArt::define(library);
    HoldButtonArt::define(library);
    SceneryArt::define(library);
    LampArt::define(library);
    LeafArt::define(library);
    PerchBirdArt::define(library);
    SegmentDisplayArt::define(library);
    PendulumArt::define(library);
    MenuArt::define(library);
    LevelScreenArt::define(library);
    PromotionArt::define(library);
    MonitorArt::define(library);
}
