package hosttest;

import com.android.googleplayservices.GameCenter;
import com.bramblesoft.AdNetworks.AdsHandler;
import com.bramblesoft.AdNetworks.ChartboostHandler;
import com.bramblesoft.AdNetworks.TapjoyHandler;
import com.bramblesoft.lollyvale.GameActivity;
import com.bramblesoft.lollyvale.GameLibrary;
import java.io.File;
import java.lang.ref.WeakReference;
import java.lang.reflect.Method;
import java.lang.reflect.Modifier;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.List;
import java.util.concurrent.CompletableFuture;
import java.util.function.BooleanSupplier;

/** Usage: HostTest SCENARIO LIBRARY ASSETS. A scenario is one of the methods below, in a JVM of its own. */
public final class HostTest {
    private static final int LEADBOLT = 2;
    private static final int CHARTBOOST = 6;
    private static final int ADMOB = 8;
    private static final int WIDTH = 320;
    private static final int HEIGHT = 180;

    private static String assets;
    private static Path data;

    public static void main(String[] arguments) throws Exception {
        System.load(arguments[1]);
        assets = arguments[2];
        data = Files.createTempDirectory("lollyvale");
        try {
            HostTest.class.getDeclaredMethod(arguments[0]).invoke(null);
        } finally {
            for (File file : data.toFile().listFiles())
                file.delete();
            Files.delete(data);
        }
    }

    static void startUp() {
        launch();
        Calls.made.removeIf(call -> call.startsWith("GASendScreenMeasure"));
        expectCalls("signIn[]", "GAStartServices[UA-31470258-9]",
            "GASendEvent[Monetization, Ad_Requested, Interstitial_Requested_AdMob]",
            "GASendEvent[CrossPromotion, Ad_Requested, Interstitial_Requested_Chartboost]",
            "setAppId[8e4a0f6d2c91b7e35a48d1f0]", "setAppSignature[7f1e3d5c9a0b2846e6c4a8f0d3b5197e2c6a8d40]",
            "startSession[]", "cacheInterstitial[cb_end_loop]", "cacheMoreApps[]");
        launch();
        expectCalls();
    }

    static void callbacks() {
        // A host may report a failure from inside the request.
        Calls.during = (method, arguments) -> {
            if (method.equals("cacheInterstitial"))
                AdsHandler.interstitialFailedToLoad(CHARTBOOST, "game_end");
        };
        launch();
        expectAmong(Calls.take(), "GASendEvent[CrossPromotion, Ad_Failed, Interstitial_Failed_Chartboost]");

        AdsHandler.bannerLoaded(ADMOB);
        AdsHandler.bannerFailedToLoad(ADMOB);
        AdsHandler.interstitialFailedToLoad(ADMOB, null);
        AdsHandler.showNativeMessageBox(null, "message");
        AdsHandler.showNativeMessageBox("title", null);
        expectCalls();

        AdsHandler.interstitialFailedToLoad(ADMOB, "game_start");
        AdsHandler.rewardUser();
        AdsHandler.showNativeMessageBox("Caf\u00e9 \uD83C\uDF6D", "");
        expectCalls("GASendEvent[Monetization, Ad_Failed, Interstitial_Failed_AdMob]",
            "GASendEvent[Monetization, Ad_Requested, Interstitial_Requested_House Ads]",
            "showMessageBox[Character Unlocked, Success !!]", "showMessageBox[Caf\u00e9 \uD83C\uDF6D, ]");
    }

    static void bannerCallbacks() {
        launch();
        Probe.preferBanners();
        Calls.take();
        AdsHandler.bannerFailedToLoad(ADMOB);
        AdsHandler.bannerLoaded(LEADBOLT);
        expectCalls("startLeadBoltServices[640375918]");
        AdsHandler.bannerLoaded(ADMOB);
        expectCalls("hideLeadBoltBannerAd[]", "adMobInitializeBanner[c7d90fa3e6b48f2]");
    }

    static void lifeCycle() {
        launch();
        expect(GameLibrary.frame(), "the game goes on");
        GameLibrary.enterBackground();
        GameLibrary.enterForeground();
        expectAmong(Calls.logLines, "goes to background", "goes to Running state");
        expect(Files.exists(data.resolve("save.xml")), "the save is in the data directory");
    }

    static void quitting() {
        launch();
        Probe.openHub();
        GameLibrary.frame();
        GameLibrary.backKey();
        GameLibrary.frame();
        float[] yes = new float[2];
        expect(playsUntil(() -> Probe.find("Popup/yes.png", yes)), "the back key asks whether to quit");
        expect(playsUntil(() -> {
            Probe.find("Popup/yes.png", yes);
            GameLibrary.touch(GameLibrary.TOUCH_BEGAN, 7, yes[0], yes[1]);
            GameLibrary.touch(GameLibrary.TOUCH_ENDED, 7, yes[0], yes[1]);
            return !GameLibrary.frame();
        }), "a tap on Yes ends the game");
        expectAmong(Calls.logLines, "goes to background");
    }

    static void misuse() {
        AdsHandler.rewardUser();
        GameLibrary.enterBackground();
        expect(!GameLibrary.frame(), "nothing plays before the launch");
        expectCalls();

        expectRefusal(() -> GameLibrary.launch(WIDTH, HEIGHT, false, null, data.toString()));
        expectRefusal(() -> GameLibrary.launch(0, 0, false, assets, data.toString()));
        launch();
        expectRefusal(() -> GameLibrary.touch(9, 0, 0, 0));
        CompletableFuture.runAsync(() -> expectRefusal(AdsHandler::rewardUser)).join();
        expect(GameLibrary.frame(), "the game goes on");
    }

    /** A call arrives only if its class, name and signature are right. */
    static void everyBridge() {
        launch();
        Probe.callEveryBridge();
        for (Class<?> type : List.of(AdsHandler.class, ChartboostHandler.class, TapjoyHandler.class,
                 GameCenter.class, GameActivity.class))
            for (Method method : type.getDeclaredMethods())
                if (!Modifier.isNative(method.getModifiers()) && !method.getName().equals("log"))
                    expect(Calls.made.stream().anyMatch(call -> call.startsWith(method.getName() + "[")),
                        method + " is called");
        expectAmong(Calls.made, "IM_InitInterstitial[e7f3c1a9d4b2608e5c7a1f3b9d0e6c42, 580273946]",
            "BN_setupLocalNotifications[title, message, 86460]", "GASendEvent[category, action, ]",
            "saveScreenshotToGallery[album]", "requestTapjoy[id, secret]", "postScore[shown, 1]",
            "postScore[network, 2]");
    }

    /** An exception left pending would be thrown here, or draw a warning from the JVM's checks. */
    static void failingCalls() {
        Calls.during = (method, arguments) -> { throw new UnsupportedOperationException(); };
        launch();
        expectAmong(Calls.take(), "signIn[]", "cacheMoreApps[]");
        expect(Probe.callWhatFails() == 0, "a failed call answers 0");
        expectCalls("NetworkIsPresent[]", "showScores[]");
    }

    /** A string that the library still referred to could not be collected. */
    static void localReferences() {
        launch();
        List<WeakReference<Object>> passed = new ArrayList<>();
        long[] kept = {-1};
        Calls.during = (method, arguments) -> {
            for (Object argument : arguments)
                passed.add(new WeakReference<>(argument));
            if (method.equals("signIn")) {
                System.gc();
                kept[0] = passed.stream().filter(reference -> reference.get() != null).count();
            }
        };
        Probe.sendEventsThenSignIn(1000);
        expect(passed.size() == 3000 && kept[0] == 0, "no string is kept, but " + kept[0] + " are");
    }

    private static void launch() {
        GameLibrary.launch(WIDTH, HEIGHT, false, assets, data.toString());
    }

    private static boolean playsUntil(BooleanSupplier condition) {
        for (long end = System.nanoTime() + 120_000_000_000L; System.nanoTime() < end; GameLibrary.frame())
            if (condition.getAsBoolean())
                return true;
        return false;
    }

    private static void expect(boolean holds, String what) {
        if (!holds)
            throw new AssertionError("Expected that " + what);
    }

    private static void expectCalls(String... expected) {
        List<String> made = Calls.take();
        expect(made.equals(List.of(expected)), made + " is " + List.of(expected));
    }

    private static void expectAmong(List<String> all, String... expected) {
        expect(all.containsAll(List.of(expected)), all + " holds " + List.of(expected));
    }

    private static void expectRefusal(Runnable call) {
        try {
            call.run();
        } catch (IllegalStateException refusal) {
            return;
        }
        expect(false, "the call is refused");
    }
}
