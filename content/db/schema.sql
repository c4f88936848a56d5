-- Every table of velmira.db. The rows of each subject are in the files beside this one.
-- A column left out of an insert is NULL, which the game reads as 0 or the empty text.
-- Rows come back in the order in which they are inserted. Give every row its id.

-- Tables of one family are copies of an empty pattern; the patterns themselves are not shipped.

-- <prefix>tool: the categories of a chooser.
CREATE TEMP TABLE tool_pattern (
    id INTEGER,
    name TEXT,      -- names the category's options, its icon folder and, for a pet, its petmodel column
    selnum INTEGER, -- num of the option applied last
    issel INTEGER,  -- 1 once an option has been applied through the category's box
    sound1 TEXT,    -- voice lines, one of which follows a choice
    sound2 TEXT,
    -- Loaded with the row; nothing depends on them.
    pagenum INTEGER, initdo INTEGER, isno INTEGER, iconcount INTEGER, freecount INTEGER, itemsound TEXT,
    iconname TEXT, iconstyle INTEGER, dotype INTEGER, islock INTEGER, rotate INTEGER,
    ax REAL, ay REAL, px REAL, py REAL, pen TEXT, picksound TEXT, usesound TEXT, sound3 TEXT
);
CREATE TABLE petAtool AS SELECT * FROM tool_pattern;
CREATE TABLE petBtool AS SELECT * FROM tool_pattern;
CREATE TABLE petCtool AS SELECT * FROM tool_pattern;
CREATE TABLE petDtool AS SELECT * FROM tool_pattern;
CREATE TABLE caketool AS SELECT * FROM tool_pattern;
CREATE TABLE housetool AS SELECT * FROM tool_pattern;
CREATE TABLE maketool AS SELECT * FROM tool_pattern;
CREATE TABLE cardtool AS SELECT * FROM tool_pattern;

-- <prefix>opt: the options of those categories.
CREATE TEMP TABLE option_pattern (
    id INTEGER,
    name TEXT,     -- the category
    num INTEGER,   -- picks the icon and the picture; 0 is "none"
    state INTEGER, -- 1 to 4 free, 7 for sale, 8 bought (OptState.h)
    coin INTEGER   -- the price while for sale
);
CREATE TABLE petAopt AS SELECT * FROM option_pattern;
CREATE TABLE petBopt AS SELECT * FROM option_pattern;
CREATE TABLE petCopt AS SELECT * FROM option_pattern;
CREATE TABLE petDopt AS SELECT * FROM option_pattern;
CREATE TABLE cakeopt AS SELECT * FROM option_pattern;
CREATE TABLE houseopt AS SELECT * FROM option_pattern;
CREATE TABLE makeopt AS SELECT * FROM option_pattern;

-- <pet>spatool: the grooming tools, offered in id order. Points are fractions of the tool's picture.
CREATE TEMP TABLE spatool_pattern (
    id INTEGER,
    name TEXT,            -- names the picture and the rub area
    ax REAL, ay REAL,     -- where the finger holds it
    px REAL, py REAL,     -- where it works
    psqx REAL, psqy REAL, -- where its effect comes out
    picksound TEXT,
    usesound TEXT,
    -- Loaded with the row; nothing depends on them.
    pagenum INTEGER, optname TEXT, dotype INTEGER, rotate INTEGER, iconstyle INTEGER, pen TEXT,
    sound1 TEXT, sound2 TEXT, sound3 TEXT
);
CREATE TABLE petAspatool AS SELECT * FROM spatool_pattern;
CREATE TABLE petBspatool AS SELECT * FROM spatool_pattern;
CREATE TABLE petCspatool AS SELECT * FROM spatool_pattern;
CREATE TABLE petDspatool AS SELECT * FROM spatool_pattern;

-- block<suffix>: the rub areas of a scene. Rows with one name form one area.
CREATE TEMP TABLE block_pattern (
    id INTEGER,
    name TEXT,
    x INTEGER, y INTEGER, -- lower left corner, in the rub grid's coordinates
    w INTEGER, h INTEGER,
    percent REAL,         -- the share of cells, 0 to 1, that must be exceeded
    ok INTEGER            -- 1 once the area has paid during this visit
);
CREATE TABLE block AS SELECT * FROM block_pattern;
CREATE TABLE blockcard AS SELECT * FROM block_pattern;
CREATE TABLE blockcake AS SELECT * FROM block_pattern;
CREATE TABLE blockdress AS SELECT * FROM block_pattern;
CREATE TABLE blockpetA AS SELECT * FROM block_pattern;
CREATE TABLE blockpetB AS SELECT * FROM block_pattern;
CREATE TABLE blockpetC AS SELECT * FROM block_pattern;
CREATE TABLE blockpetD AS SELECT * FROM block_pattern;

-- Each pet's saved look; a piece numbered 0 is none.
CREATE TABLE petmodel (
    id INTEGER PRIMARY KEY,
    name TEXT NOT NULL UNIQUE,
    skinname TEXT NOT NULL DEFAULT 'skin01',
    hair INTEGER NOT NULL DEFAULT 0,
    tail INTEGER NOT NULL DEFAULT 0,
    tailwear INTEGER NOT NULL DEFAULT 0,
    necklace INTEGER NOT NULL DEFAULT 0,
    headwear INTEGER NOT NULL DEFAULT 0
);
INSERT INTO petmodel (id, name) VALUES (1, 'petA'), (2, 'petB'), (3, 'petC'), (4, 'petD');

-- The slots that make up the cake.
CREATE TABLE cake (
    id INTEGER PRIMARY KEY,
    name TEXT,      -- the slot's picture folder
    selnum INTEGER, -- the picture shown at first; 0 shows none
    x INTEGER, y INTEGER,
    level INTEGER,  -- drawing order
    pagenum INTEGER, initdo INTEGER, isno INTEGER
);

CREATE TABLE cardcolor (id INTEGER PRIMARY KEY, r REAL, g REAL, b REAL);

-- The rockets of the firework show.
CREATE TABLE firework (
    id INTEGER PRIMARY KEY,
    no INTEGER, -- the round, 1 to 12
    sec REAL,   -- delay before the rocket rises
    num INTEGER
);

-- Bursts 1 to 15, each made of three files in particle/.
CREATE TABLE fireworkpsq (id INTEGER PRIMARY KEY, psq1 TEXT, psq2 TEXT, psq3 TEXT);

CREATE TABLE gift (
    id INTEGER PRIMARY KEY,
    boxx REAL, boxy REAL,   -- place of the closed box
    giftx REAL, gifty REAL, -- place of the opened gift
    level INTEGER,          -- drawing order
    ispng INTEGER,          -- 1: a picture; otherwise a skeleton
    isok INTEGER DEFAULT 0, -- 1 once bought and opened
    coin INTEGER,
    shaderx REAL, shadery REAL
);
