<?xml version="1.0" encoding="UTF-8"?>
<tileset version="1.8" name="tiles" tilewidth="64" tileheight="64" spacing="4" margin="2" tilecount="132" columns="12">
 <image source="../../build/assets/Levels/tiles.png" width="816" height="748"/>
</tileset>
