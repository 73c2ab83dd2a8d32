#pragma once

#include "engine/core/Listed.h"
#include "engine/core/Object.h"

namespace pantry {

class Agent;

/// Something that walkers go round.
class InTheWay final : public Listed<InTheWay> {
public:
    explicit InTheWay(float radius, float highest = 0.65f) : radius(radius), highest(highest) {}

    float radius;
    float highest; ///< Higher off the ground it is in nobody's way: a box that is being carried, say.
    /// Somebody whom nobody walks through, such as the player: one held up by them waits for as long as they stand
    /// there, since they can always step away, and would see it.
    bool isWaitedOut = false;
    /// Something low left lying about, such as a parcel, which one who stands aside for somebody may step over.
    bool isSteppedOver = false;
    /// Something low that the player reaches for, such as a parcel they aim at: walkers step over it rather than stop
    /// before it, between it and the hands; but one who would be held up on it, by somebody beyond, stops short of it.
    bool isReachedFor = false;
    /// Something the player carries, which comes at walkers as it is lifted or swung round with a turn, rather than
    /// they at it: a figure that it comes into gives ground, as from a shove.
    bool isCarried = false;
};

/// Steps an agent's figure aside for whatever is in its way, on one hand of all of it, or keeps it in line between two
/// who stand one on either hand of its way. The agent keeps to its path, but where a wall leaves too little room to
/// pass, it slows and waits until the way is clear. A thing that stands still for longer than it will wait, such as a
/// box left on the floor, it edges past after all, so that it never jams. It never walks through somebody: of walkers
/// who bar each other's way, the one that set out later stops and stands aside off the line of the other, and so does
/// anyone in the way of that step, or backs off the way the other comes where there is no room aside, and it waits
/// out the player for as long as they stand there. One that something bars from standing aside walks on after all,
/// once it has waited as long as it would for a thing.
/// The first, having long waited for one who stands aside for it but is hemmed in, lets them go first after all,
/// but nobody who set out after them; held up as long again, it may let another go first too.
/// Two who meet both keep to their right.
/// One wider than somebody who stands in or beside its way, as with a basket in hand, passes them with room for that.
/// What stands where its way ends cannot be passed: it stops short of that, and waits in the same way; but another
/// walker whose figure only stands aside into the end, from a spot of its own, is passed round. Its figure
/// never steps into anyone beside it, and only lightly brushes the player, whose body the figure's would shove.
/// Standing at its spot, or held at a standstill on its way by anyone but the player, the figure comes back to its
/// place round whatever stands between.
class MakesWay final : public Listed<MakesWay> {
public:
    MakesWay(Agent& agent, Object& figure);

    /// Seconds that a walker stands waiting for something that does not move before it edges past.
    static constexpr float patience = 3;
    /// Metres a second: beside its walker, the figure steps aside or back in line no faster than a brisk walk, however
    /// far it has to go.
    static constexpr float sideStepPace = 2.4f;

    void onLateFrame() override;
    /// Lets the agent walk at its full pace again: nothing holds it back once this is off.
    void onDisable() override;

private:
    /// In the agent's space: the step aside that passes whatever is ahead, on whichever hand the walls leave room.
    Vec3 chooseStep() const;
    Vec3 shortOfWalls(Vec3 wanted) const;
    /// How far the figure, stepped aside by `step` in the agent's space, may walk on before its shoulders meet a wall.
    float wallAhead(Vec3 step) const;
    /// As much of a step aside as leaves room ahead to come back in line before a wall.
    Vec3 shortOfWallsAhead(Vec3 step) const;
    /// The share of its pace at which the figure, stepped aside or in line, walks on into nobody in the way that the
    /// agent goes, which is not the way that it faces where the path bends.
    float shareClearOfSomebody() const;
    /// How far the figure may walk on, stepped aside by `step` in the agent's space, before it meets something that
    /// the step does not take it clear of; and what that is. Edging past things, only people count.
    std::pair<float, const InTheWay*> clearWayAhead(Vec3 step, bool edgingPast = false) const;
    /// What the player reaches for is walked over, but never waited on: `held`, how far the figure may walk on and
    /// what holds it up there, or else something reached for that it would stand on there, which it stops short of.
    std::pair<float, const InTheWay*> shortOfWhatIsReachedFor(Vec3 step, std::pair<float, const InTheWay*> held) const;
    /// How wide it passes `other` as being: as wide as the wider of the two, if that is somebody who stands, so that
    /// what it carries out past its shoulders, such as a basket, keeps clear of them as theirs would of it.
    float widthToPass(const InTheWay& other) const;
    /// How near it may come to `other` as it passes them.
    float roomToPass(const InTheWay& other) const;
    /// The share of a shift of the figure, in the agent's space, that it may make before it meets something: it
    /// never steps into what stands beside it, but always away from what it already brushes.
    float clearShift(Vec3 shift) const;
    /// At a standstill, or standing aside, the figure's shift towards where it means to stand, in the agent's space:
    /// `shift` itself if nothing bars it, or else one as long, turned as little as takes it round what does, but
    /// never into a wall.
    Vec3 roundWhatBars(Vec3 shift) const;
    /// Come into by something carried, the figure gives ground to passing room of it, as far as walls and others let.
    void giveGround();
    /// Whether the figure may shift by that, in the agent's space, and still keep clear of walls.
    bool isClearOfWalls(Vec3 shift) const;
    /// How far short of the end of its way the walker must stop to keep `room` from something that stands within
    /// that of the end; 0 when it stands further off.
    float shortOfTheEnd(const InTheWay& other, float room) const;
    /// Whether the figure, stepped aside by `step` in the agent's space, would come to the end of its way within
    /// passing room of somebody who stands there.
    bool endsBesideSomebody(Vec3 step) const;
    Vec3 toOwnSpace(Vec3 point) const;
    void holdBack(Vec3 step);

    /// Of the walkers on their way somewhere else whose way it stands in while they are held up, the one that goes
    /// first, if that is somebody before it: it stops, and stands aside off their line.
    /// One that gives way is, to those in the way of its step aside, as early as the walker at the head of the
    /// chain, its `leader`, who is not giving way itself: only while that one is held up.
    const MakesWay* whomToGiveWayTo(const MakesWay*& leader) const;
    /// Who goes first of two: the one giving way for the earlier, and of two who give way for the same, the one
    /// that set out first.
    std::pair<std::uint64_t, std::uint64_t> rank() const;
    /// The head of the chain it gives way in, while that one is still held up on its way; none otherwise.
    const MakesWay* headOfChain() const;
    /// The way that it would go, were nobody in it, and how far it looks along that for whoever is.
    std::pair<Vec3, float> wayOnward() const;
    bool isHeldUp() const;
    /// In the agent's space: the step that takes the figure off the line of `other`, on whichever hand leaves room.
    Vec3 stepOffTheLineOf(const MakesWay& other) const;
    /// Giving way to `other` where `step` finds too little room off their line, as in a passage too narrow for two,
    /// it backs off the way that they come, after a while, until there is room, but never into whoever is behind.
    void backOffFrom(const MakesWay& other, Vec3 step);
    bool isBackingOff() const;

    /// As much of a shift of the figure, in the agent's space, as it makes in a frame at no more than `sideStepPace`,
    /// with whatever steps it has made already this frame.
    Vec3 atAWalk(Vec3 shift) const;

    /// Turned since it last looked, it keeps its figure where it stood. Every walker does so before any of them looks
    /// round, or one would see where another's figure swung to and step aside for nobody.
    void absorbTurn();

    Ref<Agent> agent;
    Ref<Object> figure;
    /// Who goes first where two bar each other's way: the one that set out first, whatever else they are doing.
    std::uint64_t order;
    Ref<const MakesWay> leader; ///< Giving way, the walker whose line it, or whoever it stands aside for, steps off.
    Vec3 asideAt{};             ///< Where it means its figure to stand, giving way.
    Vec3 offset{};
    float stepLeft = 0;  ///< Metres that the figure may still step beside the agent this frame, at a walk.
    float handTaken = 0; ///< How far to the right it last meant its figure to stand, in the agent's space.
    float veer = 0;      ///< Degrees.
    float lastYaw;
    Ref<Object> waitingFor; ///< Whatever it has been held up by.
    Vec3 waitingForWas{};   ///< Where that stood when it last moved.
    float waited = 0;       ///< Seconds at a standstill since then.
    float edging = 0;       ///< Seconds left of walking on regardless, having waited long enough.
    float jammed = 0;       ///< Seconds held up, waiting and edging, since it last walked freely.
    float freeFor = 0;      ///< Seconds it has walked on unhindered.
    float noRoomFor = 0;    ///< Seconds giving way with too little room aside.
    bool givingWay = false; ///< Standing aside for somebody.
    /// Having waited long for someone who stands aside for it but cannot get out of its way, it has let them go
    /// first: until it walks freely again, it goes just after them. The `order` of that one, or 0.
    std::uint64_t letFirst = 0;
    float jammedWhenLetting = 0; ///< How long it had been held up then: held up as long again, it may let another.
    /// Its place in who goes first: the order in which it set out, or just after whom it has let go first.
    std::uint64_t precedence() const;
    void yieldToWhoCannotGiveWay(Vec3 step);
    float barred = 0;  ///< Seconds giving way without coming any nearer its place aside.
    float goingOn = 0; ///< Seconds left of walking on, giving way to nobody, having been barred long enough.
    bool isJammed() const;
};

} // namespace pantry
