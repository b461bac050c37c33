/*
 * Carries an object along its forward axis until `TriggerBullet` ends the flight. `Fire` turns it
 * once and schedules that method under its registered name; a contact may call it sooner.
 * Listeners are told before the object is destroyed.
 */
#include "units/combat/Bullet.h"

using namespace engine;

void Bullet::Describe(TypeBuilder<Bullet>& type) {
    type.Field("speed", &Bullet::speed).Min(0).Hint("Скорость полета пули");
    type.Field("lifeTime", &Bullet::lifeTime).Min(0).Hint("Время, через которое пуля самоуничтожится");
    type.Field("targetCenterOffset", &Bullet::targetCenterOffset).Hint("Центр цели относительно ее pivot");
    type.Method("TriggerBullet", &Bullet::TriggerBullet);
}

void Bullet::Fire(const GameObject& target) {
    Owner().LookAt(target.Position() + targetCenterOffset);
    CallLater("TriggerBullet", lifeTime);
}

void Bullet::OnPhysicsStep() {
    // At a speed of 3 and a step of 0.02 this is 0.06 units.
    Owner().SetPosition(Owner().Position() + Owner().Forward() * speed * Time::FixedDelta);
}

void Bullet::TriggerBullet() {
    OnTrigger.Invoke(*this);
    Owner().Destroy();
}
