#pragma once
// The components of SOUND and MOVIE objects. A SOUND is an invisible
// player of one sound file; a MOVIE is a control that shows a silent clip,
// repeating it until it is deleted. Both play through the media module
// (core/services/media_playback.h), loaded when the first file is opened; without
// it nothing can be played. Without an audio output a sound still plays to
// its end on the pipeline's clock, so waiting for it always ends.
#include <QImage>
#include <QWidget>
#include <memory>
#include <string>

#include "core/services/media_playback.h"

namespace kestrilon {

struct Run_State;

class Sound_Player : public QObject {
    Q_OBJECT
  public:
    Sound_Player();
    ~Sound_Player() override;
    // FILE_LOAD: false when the file is not a readable regular file.
    bool Open(const std::string& path);
    // PLAY: starts playing and returns; false when nothing can be played.
    bool Play();
    // PLAY_WAIT: plays and returns when the sound has ended, letting
    // events through meanwhile; false when it could not be played.
    bool Play_And_Wait(Run_State& run);

  private:
    bool Playable() const;
    void Renew_Playback();
    std::string Path;
    std::unique_ptr<Sound_Playback> Playback;
};

class Movie_Control : public QWidget {
    Q_OBJECT
  public:
    explicit Movie_Control(QWidget* parent);
    ~Movie_Control() override;
    bool Open(const std::string& path);
    // Plays the clip from its start, over and over; false without a clip.
    bool Play();

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    // Declared last, so it goes first: no picture arrives for a control
    // that is being destroyed.
    QImage Frame;
    std::unique_ptr<Movie_Playback> Playback;
};

struct Object_Component;

// FILE_LOAD of a SOUND or a MOVIE: the player opens the file; false when
// it is not a readable file.
bool Open_Media_File(Object_Component& component, const std::string& path);

// A SOUND's or MOVIE's component, null for any other object.
Sound_Player* Sound_Player_Of(QObject* media);
Movie_Control* Movie_Control_Of(QWidget* widget);

} // namespace kestrilon
