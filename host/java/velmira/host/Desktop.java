package velmira.host;

/** What the program round the VM does for the services. Call it on the thread that the game called on. */
public final class Desktop {
    private Desktop() {}

    /** Shows the player a message for a moment and returns at once. */
    public static native void alert(String message);

    public static native void openUrl(String address);

    public static native void setMultiTouch(boolean enabled);

    public static native boolean grantsPermissions();

    public static native void log(String line);

    /** For lines that only a developer wants: the terminal shows them under VELMIRA_DEBUG. */
    public static native void debug(String line);
}
