package velmira.host;

import com.common.android.analyticscenter.AnalyticsCenterJni;
import com.common.android.moregame.MoreGamesJni;
import com.common.android.newsblast.NewsBlast;
import com.common.android.permission.PermissionJNI;
import com.common.android.system.SystemFunction;
import java.io.File;

/** The entry of the Java side: loads the game's library and has each service register itself. */
public final class Host {
    private static SystemFunction system;
    private static NewsBlast news;

    private Host() {}

    static void start(String library, String contentFolder, String dataFolder, String storageFolder) {
        System.load(library);
        File content = new File(contentFolder);
        File data = new File(dataFolder);
        Addresses.load(data, content);

        // First, because the library learns of the VM through it.
        new AnalyticsCenterJni().register();
        system = new SystemFunction(content, data, storageFolder);
        system.register();
        news = new NewsBlast();
        news.register();
        new MoreGamesJni(content).register();
        new PermissionJNI().register();
    }

    static void stop() {
        HostThread.settle();
        news.unregister();
        system.unregister();
    }
}
