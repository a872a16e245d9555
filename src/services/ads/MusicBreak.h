#pragma once

namespace huevella {

/// Keeps the music quiet during an ad, and lets it go on once for each pause.
class MusicBreak {
public:
    /// Notes where the music is, to go on from there.
    static void MarkPosition();
    void Begin();
    void End();

private:
    bool isPause = false;
};

}  // namespace huevella
