package com.common.android.moregame;

import java.io.File;
import java.util.ArrayList;
import java.util.HashMap;
import java.util.List;
import velmira.host.Addresses;
import velmira.host.Desktop;
import velmira.host.HostThread;

/** Opens the more-games page. Its button's pictures are packaged, and offered only when there is a page. */
public final class MoreGamesJni {
    private static final List<String> ICONS = List.of("icon_1.png", "icon_2.png", "icon_3.png");

    private final File pictures;
    private volatile boolean ready;

    public MoreGamesJni(File content) {
        pictures = new File(content, "sd/moregames");
    }

    public void register() {
        nativeInit();
    }

    public void init() {
        refreshIcons();
    }

    public void refreshIcons() {
        if (Addresses.MORE_GAMES.get().isEmpty()) {
            return;
        }
        HostThread.post(() -> {
            ready = true;
            nativeMoreGamesIconDownloaded();
        });
    }

    /** A browser has no use for the animation or the parameters. */
    public void show(int animation, HashMap<String, String> parameters) {
        if (!Addresses.MORE_GAMES.open()) {
            Desktop.alert("There are no more games to show yet.");
        }
    }

    public ArrayList<String> getIconsPath() {
        ArrayList<String> paths = new ArrayList<>();
        if (ready) {
            ICONS.forEach(icon -> paths.add(pathOf(icon)));
        }
        return paths;
    }

    public String getDefaultAppIconPath() {
        return getFirstAppIconPath();
    }

    public String getFirstAppIconPath() {
        return pathOf(ICONS.get(0));
    }

    public String getButtonImagePath() {
        return pathOf("button.png");
    }

    public String getSmallButtonImagePath() {
        return pathOf("button_small.png");
    }

    private String pathOf(String picture) {
        return ready ? new File(pictures, picture).getAbsolutePath() : "";
    }

    private native void nativeInit();

    private native void nativeMoreGamesIconDownloaded();
}
