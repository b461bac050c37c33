/*
 * Enters the classes of level play in the given type registry. Each class is named as a template
 * argument of Add, which is why all their headers are included here. The calls follow the source
 * folders for the most part: levels, player, pins, props, skins and user interface.
 */
#include "levelplay/RegisterLevelPlay.h"

#include "levelplay/levels/DefeatChecker.h"
#include "levelplay/levels/LevelLoader.h"
#include "levelplay/levels/LevelsList.h"
#include "levelplay/levels/SceneController.h"
#include "levelplay/pins/PinCounter.h"
#include "levelplay/pins/PinEvent.h"
#include "levelplay/pins/RagdollActivator.h"
#include "levelplay/pins/StrikeGroup.h"
#include "levelplay/player/Booster.h"
#include "levelplay/player/BoosterShotAdd.h"
#include "levelplay/player/BoostersController.h"
#include "levelplay/player/Canon.h"
#include "levelplay/player/PlayerInput.h"
#include "levelplay/player/PlayerInstance.h"
#include "levelplay/player/PlayerMove.h"
#include "levelplay/player/Shots.h"
#include "levelplay/player/TrajectoryColor.h"
#include "levelplay/player/TrajectoryVisualizer.h"
#include "levelplay/props/Barrel.h"
#include "levelplay/props/Destructable.h"
#include "levelplay/props/Hydrant.h"
#include "levelplay/props/RayFireDistruction.h"
#include "levelplay/skins/SkinMaterial.h"
#include "levelplay/skins/SkinProgressor.h"
#include "levelplay/skins/SkinsController.h"
#include "levelplay/ui/Billboard.h"
#include "levelplay/ui/ControlTutorialUiController.h"
#include "levelplay/ui/EventToAction.h"
#include "levelplay/ui/ScreenControl.h"
#include "levelplay/ui/SendGlobalEvent.h"
#include "levelplay/ui/SoundControl.h"

void RegisterLevelPlay(engine::TypeRegistry& types) {
    // A class needs no Describe of its own to be listed: LevelLoader declares none.
    types.Add<DefeatChecker, LevelLoader, LevelsList, SceneController>();
    types.Add<Canon, PlayerInput, PlayerInstance, PlayerMove, Shots, TrajectoryColor, TrajectoryVisualizer>();
    types.Add<PinCounter, PinEvent, RagdollActivator, StrikeGroup>();
    types.Add<Barrel, Destructable, Hydrant, RayFireDistruction>();
    types.Add<SkinMaterial, SkinsController>();
    // The boosters come from the player folder and SkinProgressor from the skins folder. Look
    // through all the calls before adding a class, so that it is not listed twice.
    types.Add<Booster, BoosterShotAdd, BoostersController, SkinProgressor>();
    types.Add<Billboard, ControlTutorialUiController, EventToAction, ScreenControl, SendGlobalEvent,
              SoundControl>();
}
