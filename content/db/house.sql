-- Decorating the house. A new house has only its first wallpaper, so no other option starts out chosen.

INSERT INTO housetool (id, name, selnum, issel, sound1, sound2) VALUES
    (1, 'light', 0, 0, 'praise_house_1.mp3', 'praise_house_2.mp3'),
    (2, 'banner', 0, 0, 'praise_house_2.mp3', 'praise_house_3.mp3'),
    (3, 'wallpaper', 1, 0, 'praise_house_3.mp3', 'praise_house_1.mp3'),
    (4, 'cake', 0, 0, 'praise_house_1.mp3', 'praise_house_2.mp3'),
    (5, 'decoration', 0, 0, 'praise_house_2.mp3', 'praise_house_3.mp3'),
    (6, 'balloon', 0, 0, 'praise_house_3.mp3', 'praise_house_1.mp3');

INSERT INTO houseopt (id, name, num, state, coin) VALUES
    (1, 'light', 1, 1, 0), (2, 'light', 2, 1, 0), (3, 'light', 3, 1, 0),
    (4, 'light', 4, 1, 0), (5, 'light', 5, 7, 4),
    (6, 'banner', 1, 1, 0), (7, 'banner', 2, 1, 0), (8, 'banner', 3, 1, 0),
    (9, 'banner', 4, 1, 0), (10, 'banner', 5, 7, 3),
    (11, 'wallpaper', 1, 1, 0), (12, 'wallpaper', 2, 1, 0), (13, 'wallpaper', 3, 1, 0),
    (14, 'wallpaper', 4, 7, 6), (15, 'wallpaper', 5, 7, 8),
    (16, 'cake', 1, 1, 0), (17, 'cake', 2, 1, 0), (18, 'cake', 3, 1, 0),
    (19, 'cake', 4, 1, 0), (20, 'cake', 5, 7, 5),
    (21, 'decoration', 1, 1, 0), (22, 'decoration', 2, 1, 0), (23, 'decoration', 3, 1, 0),
    (24, 'decoration', 4, 7, 6), (25, 'decoration', 5, 1, 0),
    (26, 'balloon', 1, 1, 0), (27, 'balloon', 2, 1, 0), (28, 'balloon', 3, 1, 0),
    (29, 'balloon', 4, 7, 5), (30, 'balloon', 5, 1, 0);
