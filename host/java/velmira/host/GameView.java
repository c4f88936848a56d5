package velmira.host;

/** The view that the game is drawn in. */
public final class GameView {
    private GameView() {}

    public static void setMultTouch(boolean enabled) {
        Desktop.setMultiTouch(enabled);
    }
}
