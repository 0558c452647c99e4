#include "figures/puppet.h"

#include <cmath>

namespace tools::figures {
namespace {

/// A moment of the walk, as the near leg has it; the far leg is half a cycle later.
struct Beat {
    double stride;  ///< from -1 (behind) to 1 (ahead)
    int lift;       ///< of the foot, in pixels
    int sink;       ///< of the body, in pixels
};

constexpr std::array<Beat, WalkFrames> Walk{
    {{0, 0, 0}, {0.6, 1, 0}, {1, 0, 1}, {0.6, 0, 1}, {0, 0, 0}, {-0.6, 0, 0}, {-1, 0, 1}, {-0.6, 1, 1}}};

// In pixels, at full stride.
constexpr double LegReach = 3.6;
constexpr double ArmReach = 2.4;
constexpr double HemSway = 1.2;
constexpr double HemSpread = 0.9;

constexpr double LegClosing = 0.75;
constexpr int SwayingRows = 11;

int rounded(double value) {
    return static_cast<int>(std::lround(value));
}

/// Slants a limb so that its lowest row moves by `reach`.
void drawLimb(Picture& frame, const Piece& limb, double reach, int drop) {
    const int rows = limb.picture.height();
    for (int y = 0; y < rows; ++y) {
        frame.stamp(limb.picture.cut(0, y, limb.picture.width(), 1),
                    limb.left + rounded(reach * (y + 1) / rows), limb.top + y + drop);
    }
}

/// The feet stand apart but tread nearly one line; otherwise every second step would look like a hop.
void drawLeg(Picture& frame, const Piece& leg, const Beat& beat, View view) {
    const double toMiddle = (FrameWidth - leg.picture.width() + 1) / 2.0 - leg.left;
    const int downhill = view == Front ? 1 : -1;  // which way "ahead" runs on the screen
    drawLimb(frame, leg, LegReach * beat.stride + LegClosing * toMiddle * std::abs(beat.stride),
             rounded(downhill * beat.stride) - beat.lift);
}

void drawSkirt(Picture& frame, const Piece& skirt, const Beat& beat) {
    const int rows = skirt.picture.height();
    const double middle = (skirt.picture.width() - 1) / 2.0;
    for (int y = 0; y < rows; ++y) {
        const double freedom = std::max(0.0, 1 - (rows - 1.0 - y) / SwayingRows);
        const double sway = HemSway * beat.stride * freedom;
        const double scale = 1 + HemSpread * std::abs(beat.stride) * freedom / middle;
        for (int x = 0; x < frame.width(); ++x) {
            const auto colour =
                skirt.picture.at(rounded(middle + (x - skirt.left - middle - sway) / scale), y);
            // The two lowest rows stay up while the body sinks, or the cloth would hide the feet.
            if (colour != Clear) frame.set(x, skirt.top + y + (y < rows - 2 ? beat.sink : 0), colour);
        }
    }
}

void drawPiece(Picture& frame, const Piece& piece, Motion motion, View view, int index) {
    const bool far = motion == Motion::FarArm || motion == Motion::FarLeg;
    const Beat& beat = Walk[(index + (far ? WalkFrames / 2 : 0)) % WalkFrames];
    switch (motion) {
    case Motion::Body: return frame.stamp(piece.picture, piece.left, piece.top + beat.sink);
    case Motion::Hem: return drawSkirt(frame, piece, beat);
    case Motion::NearArm:
    case Motion::FarArm: return drawLimb(frame, piece, -ArmReach * beat.stride, beat.sink);
    case Motion::NearLeg:
    case Motion::FarLeg: return drawLeg(frame, piece, beat, view);
    case Motion::Staff: return frame.stamp(piece.picture, piece.left, piece.top + beat.sink - beat.lift);
    case Motion::Peck:
        return frame.stamp(piece.picture, piece.left + rounded(std::abs(beat.stride)), piece.top + beat.sink);
    }
}

}  // namespace

Picture pose(const Puppet& puppet, View view, int frame, int height) {
    Picture picture(FrameWidth, height);
    for (const Layer& layer : puppet) {
        if (const auto& piece = layer.pieces[view]) drawPiece(picture, *piece, layer.motion, view, frame);
    }
    // The rim belongs to the outline.
    return picture.cut(1, 1, FrameWidth - 2, height - 2).cut(-1, -1, FrameWidth, height);
}

}  // namespace tools::figures
