package com.common.android.permission;

import velmira.host.Desktop;
import velmira.host.HostThread;

/** Answers requests for permissions. A desktop has none to ask the user for. */
public final class PermissionJNI {
    public void register() {
        nativeInit();
    }

    public void requestRuntimePermissions(int requestCode, long mask) {
        boolean granted = Desktop.grantsPermissions();
        HostThread.post(() -> nativeNotifyGranted(requestCode, granted));
    }

    private native void nativeInit();

    private native void nativeNotifyGranted(int requestCode, boolean granted);
}
